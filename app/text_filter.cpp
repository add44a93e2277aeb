// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/text_filter.h"

#include <istream>
#include <ostream>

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

int run(Operation operation, std::istream& in, std::ostream& out, std::ostream& err) {
    std::string line;
    for (std::size_t number = 1; std::getline(in, line); ++number) {
        const bool hadNewline = !in.eof();
        std::string_view text = line;
        std::u16string lineEnd;
        if (hadNewline) {
            const bool crlf = !text.empty() && text.back() == '\r';
            if (crlf)
                text.remove_suffix(1);
            lineEnd = crlf ? u"\r\n" : u"\n";
        }
        std::size_t bad = 0;
        const std::optional<std::u16string> decoded = utf8::decode(text, &bad);
        if (!decoded) {
            out.flush();
            err << "tessly-text: line " << number << ", byte " << bad + 1
                << ": not valid UTF-8; stopped before this line\n";
            return 1;
        }
        const std::u16string result = apply(operation, *decoded, lineEnd.empty() ? u"\n" : lineEnd);
        out << utf8::encode(result) << utf8::encode(lineEnd);
    }
    out.flush();
    return 0;
}

}  // namespace tessly::filter
