// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/boxes/crlf_text_box.h"
#include "desktop/services/desktop_services.h"
#include "desktop/window/skinned_window.h"

namespace tessly {

// The couple signature sheet: the collection of couple signatures in an editable box, copied
// whole or followed to the site's page of more.
class CouplesWindow final : public SkinnedWindow {
    Q_OBJECT
  public:
    static constexpr char kForm[] = "Form7";
    static constexpr char kBox[] = "Text1";
    static constexpr char kCopyAll[] = "Label2";  // 复制全部
    static constexpr char kMore[] = "Label3";     // 更多签名

    explicit CouplesWindow(DesktopServices& desktop);

  private:
    void copyAll();
    void openMore();

    DesktopServices& desktop_;
    CrLfTextBox* box_ = nullptr;
};

}  // namespace tessly
