// SPDX-License-Identifier: GPL-3.0-or-later
#include "converter/script_conversion.h"

#include <mutex>

#include "desktop/text_view.h"

namespace tessly {
namespace {

// The mapping loads its dictionaries on first use and keeps no lock of its own.
std::mutex& mappingLock() {
    static std::mutex lock;
    return lock;
}

}  // namespace

void convertText(TextJob& job, const QString& text, ScriptDirection direction,
                 TextJob::Write write) {
    // The UI thread never waits for the lock: if a worker holds it, this text goes to a worker.
    std::unique_lock<std::mutex> heldNow(mappingLock(), std::defer_lock);
    const bool now = text.size() <= kSynchronousMapping && heldNow.try_lock();
    job.run(
        text, now,
        [direction, now](const QString& input) {
            std::unique_lock<std::mutex> held;
            if (!now)
                held = std::unique_lock<std::mutex>(mappingLock());
            return QString::fromStdU16String(mapScript(u16View(input), direction));
        },
        std::move(write));
}

}  // namespace tessly
