// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/crlf_text_box.h"
#include "desktop/desktop.h"
#include "desktop/skinned_window.h"

namespace tessly {

// The couple signature sheet: the collection of couple signatures in an editable box, copied
// whole or followed to the site's page of more.
class Form7 final : public SkinnedWindow {
    Q_OBJECT
  public:
    explicit Form7(Desktop& desktop);

  private:
    void Label2_Click();
    void Label3_Click();

    Desktop& desktop_;
    CrLfTextBox* Text1 = nullptr;
    ClickableLabel* Label2 = nullptr;
    ClickableLabel* Label3 = nullptr;
};

}  // namespace tessly
