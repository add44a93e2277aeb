// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <array>

#include "desktop/services/desktop_services.h"
#include "desktop/window/skinned_window.h"

namespace tessly {

class GroupNamesWindow;
class ProfileArtWindow;
class NicknameWindow;
class SignatureWindow;
class SymbolsWindow;
class CouplesWindow;
class ConverterWindow;

// The launcher: eight drawn buttons, seven of which show a tool window (one instance per tool,
// created on first use) and one opening the publisher site.
class LauncherWindow final : public SkinnedWindow {
    Q_OBJECT
  public:
    static constexpr char kForm[] = "Form1";
    // The designed names of the hot spots, each under its drawn caption.
    static constexpr char kGroupNames[] = "Label1";  // QQ分组设计
    static constexpr char kProfileArt[] = "Label2";  // QQ个性资料
    static constexpr char kNickname[] = "Label3";    // QQ网名美化
    static constexpr char kSignature[] = "Label4";   // QQ签名美化
    static constexpr char kSymbols[] = "Label5";     // QQ留言符号
    static constexpr char kCouples[] = "Label6";     // QQ情侣签名
    static constexpr char kConverter[] = "Label7";   // 繁体字转换
    static constexpr char kSite[] = "Label8";        // QQ空间素材

    explicit LauncherWindow(DesktopServices& desktop);
    ~LauncherWindow() override;

  protected:
    // Tool windows have no taskbar button, so once the launcher is gone nothing could bring a
    // minimised one back: closing the launcher shows each of them again, with its text.
    void closeEvent(QCloseEvent* event) override;

  private:
    void showGroupNames();
    void showProfileArt();
    void showNickname();
    void showSignature();
    void showSymbols();
    void showCouples();
    void showConverter();
    void openSite();

    // Every tool window, null where it is not loaded.
    std::array<QWidget*, 7> tools() const;

    // Creates the tool if it does not exist (again), then shows it.
    template <class Tool>
    void showTool(QPointer<Tool>& tool);

    DesktopServices& desktop_;
    QPointer<GroupNamesWindow> groupNames_;
    QPointer<ProfileArtWindow> profileArt_;
    QPointer<NicknameWindow> nickname_;
    QPointer<SignatureWindow> signature_;
    QPointer<SymbolsWindow> symbols_;
    QPointer<CouplesWindow> couples_;
    QPointer<ConverterWindow> converter_;
};

}  // namespace tessly
