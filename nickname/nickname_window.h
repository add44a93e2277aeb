// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/byte_limited_line_edit.h"
#include "desktop/desktop.h"
#include "desktop/skinned_window.h"

namespace tessly {

// The nickname beautifier: shows the typed nickname in six styles, previews one on a mock QQ
// profile card and copies the previewed style or all six.
class Form4 final : public SkinnedWindow {
    Q_OBJECT
  public:
    explicit Form4(Desktop& desktop);

  private:
    void Label2_Click();
    void Label4_Click();
    void Label3_Click();
    void Label5_Click();
    void Label11_Click();
    void Label12_Click();
    void Label13_Click();
    void Label14_Click();
    void Label15_Click();
    void Label16_Click();

    void preview(const ClickableLabel* style);

    Desktop& desktop_;
    ByteLimitedLineEdit* Text1 = nullptr;
    ClickableLabel* Label1 = nullptr;
    ClickableLabel* Label2 = nullptr;
    ClickableLabel* Label4 = nullptr;
    ClickableLabel* Label3 = nullptr;
    ClickableLabel* Label5 = nullptr;
    ClickableLabel* Label11 = nullptr;
    ClickableLabel* Label12 = nullptr;
    ClickableLabel* Label13 = nullptr;
    ClickableLabel* Label14 = nullptr;
    ClickableLabel* Label15 = nullptr;
    ClickableLabel* Label16 = nullptr;
};

}  // namespace tessly
