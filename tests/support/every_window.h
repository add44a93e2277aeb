// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <memory>

#include "app/launcher_window.h"
#include "converter/converter_window.h"
#include "couples/couples_window.h"
#include "desktop/services/desktop_services.h"
#include "group_names/group_names_window.h"
#include "nickname/nickname_window.h"
#include "profile_art/profile_art_window.h"
#include "signature/signature_window.h"
#include "symbols/symbols_window.h"

namespace tessly::testing {

// One window of the program, made afresh (loaded, not shown) on a desktop.
struct WindowMaker {
    const char* name;
    std::unique_ptr<QWidget> (*make)(DesktopServices& desktop);
};

template <class Window>
std::unique_ptr<QWidget> makeWindow(DesktopServices& desktop) {
    return std::make_unique<Window>(desktop);
}

// The launcher and the seven tools.
inline constexpr WindowMaker kEveryWindow[] = {
    {"launcher", makeWindow<LauncherWindow>},      {"group names", makeWindow<GroupNamesWindow>},
    {"profile art", makeWindow<ProfileArtWindow>}, {"nickname", makeWindow<NicknameWindow>},
    {"signature", makeWindow<SignatureWindow>},    {"symbols", makeWindow<SymbolsWindow>},
    {"couples", makeWindow<CouplesWindow>},        {"converter", makeWindow<ConverterWindow>},
};

}  // namespace tessly::testing
