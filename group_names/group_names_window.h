// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>
#include <array>

#include "desktop/desktop.h"
#include "desktop/skinned_window.h"

namespace tessly {

// The friend-group name designer: ten group-name boxes over the rows of a mock QQ friend list,
// cleared or copied as one block of lines.
class Form2 final : public SkinnedWindow {
    Q_OBJECT
  public:
    explicit Form2(Desktop& desktop);

  private:
    void Label1_Click();
    void Label2_Click();
    void Label3_Click();

    // The ten boxes in the order of their names, which is top to bottom.
    std::array<QLineEdit*, 10> boxes() const;

    Desktop& desktop_;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    QLineEdit* Text5 = nullptr;
    QLineEdit* Text6 = nullptr;
    QLineEdit* Text7 = nullptr;
    QLineEdit* Text8 = nullptr;
    QLineEdit* Text9 = nullptr;
    QLineEdit* Text10 = nullptr;
    ClickableLabel* Label1 = nullptr;
    ClickableLabel* Label2 = nullptr;
    ClickableLabel* Label3 = nullptr;
    ClickableLabel* Label5 = nullptr;
};

}  // namespace tessly
