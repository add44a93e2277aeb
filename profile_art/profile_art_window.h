// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

#include "desktop/crlf_text_box.h"
#include "desktop/desktop.h"
#include "desktop/skinned_window.h"

namespace tessly {

// The profile art maker: ten buttons put a piece of box-drawing art into the profile box, which
// the user may edit and copy.
class Form3 final : public SkinnedWindow {
    Q_OBJECT
  public:
    explicit Form3(Desktop& desktop);

  private:
    void Label1_Click();
    void Label2_Click();
    void Label4_Click();
    void Label3_Click();
    void Label5_Click();
    void Label6_Click();
    void Label7_Click();
    void Label8_Click();
    void Label9_Click();
    void Label10_Click();
    void Label11_Click();
    void Label12_Click();

    // Replaces the box's whole text with the art of the button at that place on the screen.
    void placeArt(std::size_t screenIndex);

    Desktop& desktop_;
    CrLfTextBox* RichTextBox1 = nullptr;
    ClickableLabel* Label1 = nullptr;
    ClickableLabel* Label2 = nullptr;
    ClickableLabel* Label4 = nullptr;
    ClickableLabel* Label3 = nullptr;
    ClickableLabel* Label5 = nullptr;
    ClickableLabel* Label6 = nullptr;
    ClickableLabel* Label7 = nullptr;
    ClickableLabel* Label8 = nullptr;
    ClickableLabel* Label9 = nullptr;
    ClickableLabel* Label10 = nullptr;
    ClickableLabel* Label11 = nullptr;
    ClickableLabel* Label12 = nullptr;
};

}  // namespace tessly
