// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "converter/script_mapping.h"
#include "desktop/text_job.h"

namespace tessly {

// Texts of at most this many code units map on the UI thread, as a click always did: the
// word-by-word mapping reads 1.8 to 4.5 MB of UTF-16 a second on the build machine (dense Chinese
// on a busy machine to prose on an idle one), so they take 30 to 70 ms, and the window shows the
// result within 100 ms of the click. Longer ones map on a worker thread. bench/converter_click
// measures both.
inline constexpr qsizetype kSynchronousMapping = 64 * 1024;

// Rewrites a box's whole text into the other script through `job` (at once or on a worker thread,
// by its length) and hands the result to `write`.
void convertText(TextJob& job, const QString& text, ScriptDirection direction,
                 TextJob::Write write);

}  // namespace tessly
