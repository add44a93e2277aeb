// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/text_filter.h"

#include <algorithm>

#include "converter/script_mapping.h"
#include "nickname/nickname_styles.h"
#include "signature/martian_script.h"
#include "signature/signature_rules.h"
#include "text/code_page_936.h"
#include "text/utf8.h"

namespace tessly::filter {

std::optional<Operation> operationNamed(std::string_view name) {
    for (const OperationInfo& info : kOperations) {
        if (info.name == name)
            return info.operation;
    }
    return std::nullopt;
}

namespace {

// apply(), with the script mappings' phrase converter given and how they mapped told.
std::u16string convert(Operation operation, std::u16string_view line, std::u16string_view lineEnd,
                       script::PhraseConverter* phrases, script::Mapping& how) {
    switch (operation) {
        case Operation::Martian:
            return martian::rewrite(line);
        case Operation::Traditional:
            return script::mapWith(phrases, line, script::Direction::ToTraditional, &how);
        case Operation::Simplified:
            return script::mapWith(phrases, line, script::Direction::ToSimplified, &how);
        case Operation::Spaces:
            return signature::addSpaces(line);
        case Operation::Symbols:
            return signature::addSymbols(line);
        case Operation::Nickname: {
            std::u16string styles;
            for (const nickname::Style& style : nickname::kStyles) {
                if (!styles.empty())
                    styles += lineEnd;
                styles += nickname::apply(style, line);
            }
            return styles;
        }
    }
    return std::u16string(line);
}

// Lines longer than this give their bytes back once decoded, before they are converted.
constexpr std::size_t kLongLine = 1 << 20;

}  // namespace

std::u16string apply(Operation operation, std::u16string_view line, std::u16string_view lineEnd) {
    script::Mapping how;
    return convert(operation, line, lineEnd, script::builtInPhraseConverter(), how);
}

bool LineFilter::feed(std::string_view bytes) {
    if (stopped_)
        return false;
    std::size_t next = 0;
    if (endsWithCr_ && !bytes.empty()) {
        endsWithCr_ = false;
        const bool crlf = bytes.front() == '\n';
        next = crlf ? 1 : 0;
        if (!endLine(crlf ? "\r\n" : "\r"))
            return false;
    }
    while (next < bytes.size()) {
        const std::size_t end = bytes.find_first_of("\r\n", next);
        if (end == std::string_view::npos) {
            line_.append(bytes.substr(next));
            break;
        }
        line_.append(bytes.substr(next, end - next));
        next = end + 1;
        if (bytes[end] == '\r') {
            if (next == bytes.size()) {
                endsWithCr_ = true;
                break;
            }
            if (bytes[next] == '\n')
                ++next;
        }
        if (!endLine(bytes.substr(end, next - end)))
            return false;
    }
    return true;
}

bool LineFilter::finish() {
    if (stopped_)
        return false;
    if (endsWithCr_) {
        endsWithCr_ = false;
        return endLine("\r");
    }
    return line_.empty() || endLine("");
}

bool LineFilter::endLine(std::string_view ending) {
    std::u16string result;
    {
        std::size_t bad = 0;
        const std::optional<std::u16string> decoded = utf8::decode(line_, &bad);
        if (!decoded) {
            malformed_ = Malformed{number_, bad + 1};
            stopped_ = true;
            return false;
        }
        if (line_.capacity() > kLongLine)
            std::string().swap(line_);
        // The nickname styles go one per line; a last line without an ending gets LF between them.
        const std::u16string between =
            ending.empty() ? u"\n" : std::u16string(ending.begin(), ending.end());
        script::Mapping how = script::Mapping::WordByWord;
        result = convert(operation_, *decoded, between, phrases_, how);
        if (how == script::Mapping::TableAlone && !tableAloneLine_)
            tableAloneLine_ = number_;
    }
    line_.clear();
    ++number_;
    if (write(result) && out_(ending))
        return true;
    stopped_ = true;
    return false;
}

// As UTF-8 a piece at a time, so that a long line needs no second copy of itself.
bool LineFilter::write(std::u16string_view text) {
    constexpr std::size_t kPiece = 1 << 16;
    for (std::size_t pos = 0; pos < text.size();) {
        std::size_t end = std::min(pos + kPiece, text.size());
        end += end < text.size() && cp936::isHighSurrogate(text[end - 1]);  // pairs stay whole
        if (!out_(utf8::encode(text.substr(pos, end - pos))))
            return false;
        pos = end;
    }
    return true;
}

}  // namespace tessly::filter
