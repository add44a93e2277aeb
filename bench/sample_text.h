// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tessly::bench {

// Chinese prose of at least `codePageBytes` bytes in code page 936 (two a character), as one line
// or in lines of four sentences, each ended by CR LF as the boxes write them.
inline QString sampleChinese(qsizetype codePageBytes, bool oneLine) {
    const QString sentence = QStringLiteral(
        "简体中文转换为繁体中文，这是一个测试段落，包括国家、经济、发展和电脑网络等常用词语。");
    QString text;
    text.reserve(codePageBytes / 2 + 1024);
    for (int n = 0; text.size() * 2 < codePageBytes; ++n) {
        text += sentence;
        if (!oneLine && n % 4 == 3)
            text += QStringLiteral("\r\n");
    }
    return text;
}

}  // namespace tessly::bench
