// SPDX-License-Identifier: GPL-3.0-or-later
// tessly-text: the text tools as a filter over files or standard input, UTF-8 both ways. It stops
// at the first failure (a file it cannot open or read, malformed UTF-8, a line too long for the
// memory, output it cannot write), says why on standard error and ends with status 1, so what it
// wrote is every line before that point and nothing after it.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>

#include "cli/text_filter.h"

namespace {

constexpr int kFailed = 1;
constexpr int kUsage = 2;

// Standard error is where failures are told; there is nowhere to tell a failure to write there.
void toStderr(std::string_view text) {
    [[maybe_unused]] const ssize_t ignored = ::write(STDERR_FILENO, text.data(), text.size());
}

void say(std::string_view message) {
    toStderr("tessly-text: " + std::string(message) + '\n');
}

// Writes all of `bytes` to standard output, or says why not.
bool writeOut(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            say(std::string("cannot write the output: ") + std::strerror(errno));
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

std::string usage() {
    std::string text =
        "usage: tessly-text OPERATION [FILE...]\n"
        "       tessly-text --help | --version\n"
        "Each FILE in turn, or standard input where FILE is - or there is none, goes line by line\n"
        "(UTF-8) through OPERATION to standard output; line endings (LF, CR LF, CR) are kept.\n\n"
        "operations:\n";
    for (const tessly::filter::OperationInfo& info : tessly::filter::kOperations) {
        text += "  " + std::string(info.name) + std::string(13 - info.name.size(), ' ') +
                std::string(info.summary) + '\n';
    }
    return text;
}

// Said once a run, at the first line where it happens.
bool toldTableAlone = false;

// Reads one input through to its end with a filter of its own, writing as lines complete, so each
// file's lines are its own and its line numbers count from 1.
bool filterInput(tessly::filter::Operation operation, int fd, const std::string& name) {
    tessly::filter::LineFilter filter(operation, writeOut);
    static char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            say(name + ": cannot read: " + std::strerror(errno));
            return false;
        }
        const bool going =
            got == 0 ? filter.finish() : filter.feed({buffer, static_cast<std::size_t>(got)});
        if (filter.tableAloneLine() && !toldTableAlone) {
            say(name + ": line " + std::to_string(*filter.tableAloneLine()) +
                ": the character table answered alone (word-by-word conversion is not built in"
                " or ran out of memory)");
            toldTableAlone = true;
        }
        if (!going) {
            // A failed write has said why already.
            if (const auto& at = filter.malformed()) {
                say(name + ": line " + std::to_string(at->line) + ", byte " +
                    std::to_string(at->byte) + ": not valid UTF-8; stopped before this line");
            }
            if (const auto& line = filter.outOfMemoryLine()) {
                say(name + ": line " + std::to_string(*line) +
                    ": too long for the memory left; stopped before this line");
            }
            return false;
        }
        if (got == 0)
            return true;
    }
}

bool filterFile(tessly::filter::Operation operation, const char* path) {
    if (std::string_view(path) == "-")
        return filterInput(operation, STDIN_FILENO, "standard input");
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        say(std::string(path) + ": cannot open: " + std::strerror(errno));
        return false;
    }
    const bool done = filterInput(operation, fd, path);
    ::close(fd);
    return done;
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::string_view first = argc > 1 ? argv[1] : "";
    if (first == "--help" || first == "-h")
        return writeOut(usage()) ? 0 : kFailed;
    if (first == "--version")
        return writeOut("tessly-text (Tessly) " TESSLY_VERSION "\n") ? 0 : kFailed;
    const auto operation = tessly::filter::operationNamed(first);
    if (!operation) {
        if (argc > 1)
            say("unknown operation '" + std::string(first) + "'");
        toStderr(usage());
        return kUsage;
    }
    if (argc == 2)
        return filterFile(*operation, "-") ? 0 : kFailed;
    for (int i = 2; i < argc; ++i) {
        if (!filterFile(*operation, argv[i]))
            return kFailed;
    }
    return 0;
}
