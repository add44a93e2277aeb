// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

#include "desktop/boxes/text_job.h"
#include "desktop/boxes/wrapped_label.h"
#include "desktop/services/desktop_services.h"
#include "desktop/window/skinned_window.h"

namespace tessly {

// The signature beautifier: the typed signature is mirrored into a mock chat-window header and a
// mock floating profile window; four buttons restyle it in place, and it is copied for QQ.
class SignatureWindow final : public SkinnedWindow {
    Q_OBJECT
  public:
    static constexpr char kForm[] = "Form5";
    static constexpr char kBox[] = "Text1";
    static constexpr char kChatPreview[] = "Label1";     // the mock chat window's header
    static constexpr char kProfilePreview[] = "Label2";  // the mock floating profile window
    // Named out of screen order: 加空格, 加符号, 转繁体, 转火星 from left to right.
    static constexpr char kAddSpaces[] = "Label3";
    static constexpr char kAddSymbols[] = "Label4";
    static constexpr char kToMartian[] = "Label5";
    static constexpr char kToTraditional[] = "Label6";
    static constexpr char kCopy[] = "Label7";   // 复制
    static constexpr char kClear[] = "Label8";  // 清空
    static constexpr char kMore[] = "Label9";   // the link to more signatures

    explicit SignatureWindow(DesktopServices& desktop);

  private:
    void mirror();
    void addSpaces();
    void addSymbols();
    void toTraditional();
    void toMartian();
    void copyText();
    void clearText();
    void openMore();

    // Writes a restyled signature back as the box's whole text.
    void restyle(std::u16string (*rule)(std::u16string_view));

    DesktopServices& desktop_;
    QLineEdit* box_ = nullptr;
    WrappedLabel* chatPreview_ = nullptr;
    WrappedLabel* profilePreview_ = nullptr;
    TextJob* conversion_ = nullptr;
};

}  // namespace tessly
