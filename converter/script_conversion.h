// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "converter/script_mapping.h"
#include "desktop/text_job.h"

namespace tessly {

// Texts of at most this many code units map on the UI thread, as a click always did: the
// word-by-word mapping reads some 240 MB of UTF-16 a second on the build machine, so at the limit
// it takes ~9 ms and the whole click (read, map, write, paint) ~35 ms, within 100 ms on a machine
// three times slower. Longer ones map on a worker thread. bench/converter_click measures both.
inline constexpr qsizetype kSynchronousMapping = 1024 * 1024;

// Rewrites a box's whole text into the other script through `job` (at once or on a worker thread,
// by its length) and hands the result to `write`.
void convertText(TextJob& job, const QString& text, script::Direction direction,
                 TextJob::Write write);

}  // namespace tessly
