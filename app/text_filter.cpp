// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/text_filter.h"

#include "converter/script_mapping.h"
#include "nickname/nickname_styles.h"
#include "signature/martian_script.h"
#include "signature/signature_rules.h"
#include "text/utf8.h"

namespace tessly::filter {

std::optional<Operation> operationNamed(std::string_view name) {
    for (const OperationInfo& info : kOperations) {
        if (info.name == name)
            return info.operation;
    }
    return std::nullopt;
}

std::u16string apply(Operation operation, std::u16string_view line, std::u16string_view lineEnd) {
    switch (operation) {
        case Operation::Martian:
            return martian::rewrite(line);
        case Operation::Traditional:
            return mapScript(line, ScriptDirection::ToTraditional);
        case Operation::Simplified:
            return mapScript(line, ScriptDirection::ToSimplified);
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

bool LineFilter::feed(std::string_view bytes, std::string& out) {
    if (malformed_)
        return false;
    std::size_t next = 0;
    if (endsWithCr_ && !bytes.empty()) {
        endsWithCr_ = false;
        const bool crlf = bytes.front() == '\n';
        next = crlf ? 1 : 0;
        if (!endLine(crlf ? "\r\n" : "\r", out))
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
        if (!endLine(bytes.substr(end, next - end), out))
            return false;
    }
    return true;
}

bool LineFilter::finish(std::string& out) {
    if (malformed_)
        return false;
    if (endsWithCr_) {
        endsWithCr_ = false;
        return endLine("\r", out);
    }
    return line_.empty() || endLine("", out);
}

bool LineFilter::endLine(std::string_view ending, std::string& out) {
    std::size_t bad = 0;
    const std::optional<std::u16string> decoded = utf8::decode(line_, &bad);
    if (!decoded) {
        malformed_ = Malformed{number_, bad + 1};
        return false;
    }
    // The nickname styles go one per line; a last line without an ending gets LF between them.
    const std::u16string between =
        ending.empty() ? u"\n" : std::u16string(ending.begin(), ending.end());
    out += utf8::encode(apply(operation_, *decoded, between));
    out += ending;
    line_.clear();
    ++number_;
    return true;
}

}  // namespace tessly::filter
