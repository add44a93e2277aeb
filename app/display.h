// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <memory>

namespace tessly {

// The program's application object, connected to its display. Without a usable display (DISPLAY
// unset, no X server answering there, the connection refused) Qt would abort with a core dump;
// instead this prints one line that says what is wrong and how to start the program, and ends it
// with status 1.
std::unique_ptr<QApplication> openApplication(int& argc, char** argv);

}  // namespace tessly
