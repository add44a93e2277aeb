// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/crlf_text_box.h"
#include "desktop/desktop.h"
#include "desktop/skinned_window.h"

namespace tessly {

// The script converter: a frameless window with one large box whose whole text turns into
// simplified or traditional Chinese. Its close glyph only hides it, so the text waits for the next
// time the launcher shows it.
class Form8 final : public SkinnedWindow {
    Q_OBJECT
  public:
    explicit Form8(Desktop& desktop);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    void Form_Load();
    void Text1_GotFocus();
    void Text1_KeyPress(QChar key);
    void Label2_Click();
    void Label3_Click();
    void Label4_Click();
    void Label5_Click();
    void Label6_Click();
    void Label7_Click();
    void Label8_Click();

    Desktop& desktop_;
    CrLfTextBox* Text1 = nullptr;
    ClickableLabel* Label2 = nullptr;
    ClickableLabel* Label3 = nullptr;
    ClickableLabel* Label4 = nullptr;
    ClickableLabel* Label5 = nullptr;
    ClickableLabel* Label6 = nullptr;
    ClickableLabel* Label8 = nullptr;
    ClickableLabel* Label7 = nullptr;
};

}  // namespace tessly
