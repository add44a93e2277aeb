// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/launcher_window.h"

#include "converter/converter_window.h"
#include "couples/couples_window.h"
#include "desktop/services/site.h"
#include "group_names/group_names_window.h"
#include "nickname/nickname_window.h"
#include "profile_art/profile_art_window.h"
#include "signature/signature_window.h"
#include "symbols/symbols_window.h"

namespace tessly {

// Builds the fixed 520 by 372 form from its skin and routes each drawn button to a member function
// through the hot-spot table below.
LauncherWindow::LauncherWindow(DesktopServices& desktop)
    : SkinnedWindow(kForm, WindowKind::Launcher, {520, 372}, QStringLiteral(":/skins/form1.svg"),
                    site::titleWith(u"Tessly")),
      desktop_(desktop) {
    using W = LauncherWindow;
    // Each row ties a designed name and a rectangle in window coordinates to its caption and the
    // member to run on a click; the table is static, so it is built once and shared by every
    // launcher.
    static constexpr HotSpotRow<W> kHotSpots[] = {
        {kGroupNames, {39, 239, 83, 33}, u"QQ分组设计", &W::showGroupNames},
        {kProfileArt, {161, 240, 81, 33}, u"QQ个性资料", &W::showProfileArt},
        {kNickname, {281, 240, 81, 33}, u"QQ网名美化", &W::showNickname},
        {kSignature, {400, 242, 81, 33}, u"QQ签名美化", &W::showSignature},
        {kSymbols, {40, 299, 81, 33}, u"QQ留言符号", &W::showSymbols},
        {kCouples, {161, 300, 81, 33}, u"QQ情侣签名", &W::showCouples},
        {kConverter, {282, 299, 81, 33}, u"繁体字转换", &W::showConverter},
        {kSite, {399, 299, 81, 33}, u"QQ空间素材", &W::openSite},
    };
    addHotSpots(kHotSpots);
}

// A QPointer reads as null once its window is destroyed, so a tool that was never opened, or was
// opened and has since been deleted, shows up here as null.
std::array<QWidget*, 7> LauncherWindow::tools() const {
    return {groupNames_, profileArt_, nickname_, signature_, symbols_, couples_, converter_};
}

// Tool windows have no owner, so the launcher disposes of those still loaded (a hidden converter,
// say) when the program ends.
LauncherWindow::~LauncherWindow() {
    // Deleting null does nothing, and the QPointers have already dropped any window destroyed
    // elsewhere, so only live tools are deleted and none is deleted twice.
    for (QWidget* tool : tools())
        delete tool;
}

void LauncherWindow::closeEvent(QCloseEvent* event) {
    for (QWidget* tool : tools()) {
        // Only windows that are both shown and minimised are raised again; a hidden tool stays
        // hidden.
        if (tool && tool->isVisible() && tool->isMinimized())
            showWindow(tool);
    }
    SkinnedWindow::closeEvent(event);
}

template <class Tool>
void LauncherWindow::showTool(QPointer<Tool>& tool) {
    // A new window is made when the pointer is null: on first use, or after the old one was
    // destroyed on closing. A new window starts with its designed contents and has no parent.
    if (!tool)
        tool = new Tool(desktop_);
    showWindow(tool);
}

void LauncherWindow::showGroupNames() {
    showTool(groupNames_);
}
void LauncherWindow::showProfileArt() {
    showTool(profileArt_);
}
void LauncherWindow::showNickname() {
    showTool(nickname_);
}
void LauncherWindow::showSignature() {
    showTool(signature_);
}
void LauncherWindow::showSymbols() {
    showTool(symbols_);
}
void LauncherWindow::showCouples() {
    showTool(couples_);
}
void LauncherWindow::showConverter() {
    showTool(converter_);
}
void LauncherWindow::openSite() {
    // An empty path opens the site's home page, as the launcher test expects.
    desktop_.openSitePage("");
}

}  // namespace tessly
