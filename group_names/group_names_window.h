// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>
#include <array>

#include "desktop/services/desktop_services.h"
#include "desktop/window/skinned_window.h"

namespace tessly {

// The friend-group name designer: ten group-name boxes over the rows of a mock QQ friend list,
// cleared or copied as one block of lines.
class GroupNamesWindow final : public SkinnedWindow {
    Q_OBJECT
  public:
    static constexpr char kForm[] = "Form2";
    // The ten boxes, top to bottom. Text4 alone has no byte limit.
    static constexpr const char* kBoxes[] = {"Text1", "Text2", "Text3", "Text4", "Text5",
                                             "Text6", "Text7", "Text8", "Text9", "Text10"};
    static constexpr char kClearAll[] = "Label1";   // 清空全部
    static constexpr char kCopyAll[] = "Label2";    // 复制全部
    static constexpr char kGallery[] = "Label3";    // the link "分组图案大全"
    static constexpr char kUnderline[] = "Label5";  // the link's underline, which does nothing

    explicit GroupNamesWindow(DesktopServices& desktop);

  private:
    void clearAll();
    void copyAll();
    void openGallery();

    DesktopServices& desktop_;
    std::array<QLineEdit*, 10> boxes_{};
};

}  // namespace tessly
