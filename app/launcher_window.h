// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>

#include "desktop/desktop.h"
#include "desktop/skinned_window.h"

namespace tessly {

class Form2;
class Form3;
class Form4;
class Form5;
class Form6;
class Form7;
class Form8;

// The launcher: eight drawn buttons, seven of which show a tool window (one instance per tool,
// created on first use) and one opening the publisher site.
class Form1 final : public SkinnedWindow {
    Q_OBJECT
  public:
    explicit Form1(Desktop& desktop);
    ~Form1() override;

  private:
    void Label1_Click();
    void Label2_Click();
    void Label3_Click();
    void Label4_Click();
    void Label5_Click();
    void Label6_Click();
    void Label7_Click();
    void Label8_Click();

    // Creates the tool if it does not exist (again), then shows it.
    template <class Tool>
    void showTool(QPointer<Tool>& tool);

    Desktop& desktop_;
    ClickableLabel* Label1 = nullptr;
    ClickableLabel* Label2 = nullptr;
    ClickableLabel* Label3 = nullptr;
    ClickableLabel* Label4 = nullptr;
    ClickableLabel* Label5 = nullptr;
    ClickableLabel* Label6 = nullptr;
    ClickableLabel* Label7 = nullptr;
    ClickableLabel* Label8 = nullptr;
    QPointer<Form2> form2_;
    QPointer<Form3> form3_;
    QPointer<Form4> form4_;
    QPointer<Form5> form5_;
    QPointer<Form6> form6_;
    QPointer<Form7> form7_;
    QPointer<Form8> form8_;
};

}  // namespace tessly
