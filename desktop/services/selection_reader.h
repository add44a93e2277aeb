// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <memory>
#include <string>

struct xcb_connection_t;

namespace tessly {

// What the owner of an X11 selection gave when asked for text.
struct SelectionText {
    enum class Outcome {
        Text,      // `utf8` holds the text (possibly empty)
        NoText,    // no owner, or one that offers no text or refuses to give it
        NoAnswer,  // the owner did not finish by the deadline, broke off, or sent what is not text
    };
    Outcome outcome = Outcome::NoText;
    std::string utf8;
    // Whether the text came as a list of addresses (text/uri-list), one a line.
    bool addresses = false;
};

// Reads X11 selections as text on a connection of its own, so that each wait is ours to bound:
// Qt's reader waits 5 s per question, asks up to three questions per paste and asks the server for
// the name of every target an owner lists. This asks the owner for its targets once, looks at them
// only until the best text format turns up (the atoms of the few it takes are known beforehand),
// asks for that format once and takes an incremental (INCR) transfer; everything by one deadline.
class SelectionReader {
  public:
    // Connects to the display named by DISPLAY on the first read.
    SelectionReader();
    ~SelectionReader();
    SelectionReader(const SelectionReader&) = delete;
    SelectionReader& operator=(const SelectionReader&) = delete;

    // The text of `selection` ("CLIPBOARD", "PRIMARY", "XdndSelection"), read by `deadline`.
    SelectionText read(const char* selection, std::chrono::steady_clock::time_point deadline);

    // The atoms a read uses, interned once per connection.
    struct Atoms;

  private:
    bool connect();

    xcb_connection_t* connection_ = nullptr;
    std::unique_ptr<Atoms> atoms_;
};

}  // namespace tessly
