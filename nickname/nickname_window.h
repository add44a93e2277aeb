// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>

#include "desktop/boxes/byte_limited_line_edit.h"
#include "desktop/services/desktop_services.h"
#include "desktop/window/skinned_window.h"

namespace tessly {

// The nickname beautifier: shows the typed nickname in six styles, previews one on a mock QQ
// profile card and copies the previewed style or all six.
class NicknameWindow final : public SkinnedWindow {
    Q_OBJECT
  public:
    static constexpr char kForm[] = "Form4";
    static constexpr char kBox[] = "Text1";
    static constexpr char kPreview[] = "Label1";   // the name on the mock profile card
    static constexpr char kGenerate[] = "Label2";  // 开始生成
    static constexpr char kCopyAll[] = "Label3";   // 复制全部
    static constexpr char kCopyOne[] = "Label4";   // 复制当前
    static constexpr char kMore[] = "Label5";      // 更多网名
    // The six style labels, in the order of the styles.
    static constexpr const char* kStyles[] = {"Label11", "Label12", "Label13",
                                              "Label14", "Label15", "Label16"};

    explicit NicknameWindow(DesktopServices& desktop);

  private:
    void generate();
    void preview(std::size_t style);
    void copyPreview();
    void copyAll();
    void openMore();

    DesktopServices& desktop_;
    ByteLimitedLineEdit* box_ = nullptr;
    HotSpot* preview_ = nullptr;
    std::array<HotSpot*, 6> styles_{};
};

}  // namespace tessly
