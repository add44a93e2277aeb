// SPDX-License-Identifier: GPL-3.0-or-later
// tessly-text: the text tools as a filter, standard input to standard output, UTF-8 both ways.
#include <cstdio>
#include <iostream>
#include <string_view>

#include "app/text_filter.h"

namespace {

// Each operation name is padded to 13 columns so that the summaries line up; a seven-letter name,
// for example, gets six spaces.
void usage(std::ostream& to) {
    to << "usage: tessly-text OPERATION < input > output\n"
          "Each input line (UTF-8) goes through OPERATION; line endings are kept.\n\n"
          "operations:\n";
    for (const tessly::filter::OperationInfo& info : tessly::filter::kOperations) {
        to << "  " << info.name << std::string(13 - info.name.size(), ' ') << info.summary << '\n';
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    // Help is given only when it is the single argument, and it goes to standard output with
    // status 0.
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        usage(std::cout);
        return 0;
    }
    // Any other argument count leaves the operation empty, which sends usage to standard error
    // with status 2.
    const auto operation = argc == 2 ? tessly::filter::operationNamed(argv[1])
                                     : std::optional<tessly::filter::Operation>();
    if (!operation) {
        if (argc == 2)
            std::cerr << "tessly-text: unknown operation '" << argv[1] << "'\n";
        usage(std::cerr);
        return 2;
    }
    // Unsyncing happens only once usage can no longer be printed, so from here on only the filter
    // uses the streams.
    std::ios::sync_with_stdio(false);
    const int status = tessly::filter::run(*operation, std::cin, std::cout, std::cerr);
    // A failed write leaves std::cout in a failed state, and that outranks whatever status the
    // filter returned.
    if (!std::cout) {
        std::cerr << "tessly-text: cannot write the output\n";
        return 1;
    }
    return status;
}
