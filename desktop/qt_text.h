// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string_view>

namespace tessly {

// Text crosses between Qt and the text core here, as UTF-16 code units either way.

// A Qt string as the core reads it, without a copy: a box may hold megabytes.
inline std::u16string_view u16View(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

// A core string as Qt shows it.
inline QString qText(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace tessly
