// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>
#include <cstddef>

#include "desktop/desktop.h"
#include "desktop/skinned_window.h"

namespace tessly {

// The message-board symbol codes: a click on a drawn symbol shows its code in the code box, which
// is copied with a confirmation shown in the box itself.
class Form6 final : public SkinnedWindow {
    Q_OBJECT
  public:
    explicit Form6(Desktop& desktop);

  private:
    void Label1_Click();
    void Label2_Click();
    void Label3_Click();
    void Label4_Click();
    void Label5_Click();
    void Label6_Click();
    void Label7_Click();
    void Label8_Click();
    void Label9_Click();
    void Label10_Click();
    void Label11_Click();
    void Label12_Click();
    void Label13_Click();
    void Label14_Click();
    void Label15_Click();
    void Label16_Click();
    void Label17_Click();
    void Label18_Click();
    void Label19_Click();
    void Label20_Click();
    void Label21_Click();
    void Label22_Click();
    void Label23_Click();
    void Label24_Click();
    void Label25_Click();
    void Label26_Click();
    void Label27_Click();
    void Label28_Click();
    void Label29_Click();
    void Label30_Click();
    void Label31_Click();
    void Label32_Click();
    void Label33_Click();
    void Label34_Click();
    void Label35_Click();
    void Label36_Click();
    void Label37_Click();
    void Label38_Click();
    void Label39_Click();
    void Label40_Click();

    // Sets the code box to the code of the symbol under hot spot Label<number>.
    void showCode(std::size_t number);

    Desktop& desktop_;
    ClickableLabel* Label1 = nullptr;
    ClickableLabel* Label2 = nullptr;
    ClickableLabel* Label3 = nullptr;
    ClickableLabel* Label4 = nullptr;
    ClickableLabel* Label5 = nullptr;
    ClickableLabel* Label6 = nullptr;
    ClickableLabel* Label7 = nullptr;
    ClickableLabel* Label8 = nullptr;
    ClickableLabel* Label9 = nullptr;
    ClickableLabel* Label10 = nullptr;
    ClickableLabel* Label11 = nullptr;
    ClickableLabel* Label12 = nullptr;
    ClickableLabel* Label13 = nullptr;
    ClickableLabel* Label14 = nullptr;
    ClickableLabel* Label15 = nullptr;
    ClickableLabel* Label16 = nullptr;
    ClickableLabel* Label17 = nullptr;
    ClickableLabel* Label18 = nullptr;
    ClickableLabel* Label19 = nullptr;
    ClickableLabel* Label20 = nullptr;
    ClickableLabel* Label21 = nullptr;
    ClickableLabel* Label22 = nullptr;
    ClickableLabel* Label23 = nullptr;
    ClickableLabel* Label24 = nullptr;
    ClickableLabel* Label25 = nullptr;
    ClickableLabel* Label26 = nullptr;
    ClickableLabel* Label27 = nullptr;
    ClickableLabel* Label28 = nullptr;
    ClickableLabel* Label29 = nullptr;
    ClickableLabel* Label30 = nullptr;
    ClickableLabel* Label31 = nullptr;
    ClickableLabel* Label32 = nullptr;
    ClickableLabel* Label33 = nullptr;
    ClickableLabel* Label34 = nullptr;
    ClickableLabel* Label35 = nullptr;
    ClickableLabel* Label36 = nullptr;
    ClickableLabel* Label37 = nullptr;
    ClickableLabel* Label38 = nullptr;
    ClickableLabel* Label39 = nullptr;
    ClickableLabel* Label40 = nullptr;
    QLineEdit* Text1 = nullptr;
};

}  // namespace tessly
