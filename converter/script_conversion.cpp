// SPDX-License-Identifier: GPL-3.0-or-later
#include "converter/script_conversion.h"

#include "desktop/text_view.h"

namespace tessly {

void convertText(TextJob& job, const QString& text, script::Direction direction,
                 TextJob::Write write) {
    // The mapping keeps nothing between calls, so a worker may run it while the UI thread does too.
    job.run(
        text, text.size() <= kSynchronousMapping,
        [direction](const QString& input) {
            return QString::fromStdU16String(script::map(u16View(input), direction));
        },
        std::move(write));
}

}  // namespace tessly
