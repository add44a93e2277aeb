// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

#include "desktop/desktop.h"
#include "desktop/skinned_window.h"
#include "desktop/wrapped_label.h"

namespace tessly {

// The signature beautifier: the typed signature is mirrored into a mock chat-window header and a
// mock floating profile window; four buttons restyle it in place, and it is copied for QQ.
class Form5 final : public SkinnedWindow {
    Q_OBJECT
  public:
    explicit Form5(Desktop& desktop);

  private:
    void Text1_Change();
    void Label3_Click();
    void Label4_Click();
    void Label6_Click();
    void Label5_Click();
    void Label7_Click();
    void Label8_Click();
    void Label9_Click();

    // Writes a restyled signature back as the box's whole text.
    void restyle(std::u16string (*rule)(std::u16string_view));

    Desktop& desktop_;
    QLineEdit* Text1 = nullptr;
    WrappedLabel* Label1 = nullptr;
    WrappedLabel* Label2 = nullptr;
    ClickableLabel* Label3 = nullptr;
    ClickableLabel* Label4 = nullptr;
    ClickableLabel* Label6 = nullptr;
    ClickableLabel* Label5 = nullptr;
    ClickableLabel* Label7 = nullptr;
    ClickableLabel* Label8 = nullptr;
    ClickableLabel* Label9 = nullptr;
};

}  // namespace tessly
