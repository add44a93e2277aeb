// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>
#include <cstddef>

#include "desktop/services/desktop_services.h"
#include "desktop/window/skinned_window.h"

namespace tessly {

// The message-board symbol codes: a click on a drawn symbol shows its code in the code box, which
// is copied with a confirmation shown in the box itself.
class SymbolsWindow final : public SkinnedWindow {
    Q_OBJECT
  public:
    static constexpr char kForm[] = "Form6";
    static constexpr char kBox[] = "Text1";
    static constexpr char kCopy[] = "Label39";         // 复制
    static constexpr char kEditMessage[] = "Label40";  // 编辑留言
    // The 38 drawn symbols, left to right and row by row, in the order of symbols::kSymbols.
    static constexpr const char* kSymbols[] = {
        "Label1",  "Label2",  "Label3",  "Label4",  "Label5",  "Label6",  "Label7",  "Label8",
        "Label9",  "Label10", "Label11", "Label12", "Label13", "Label14", "Label15", "Label16",
        "Label17", "Label18", "Label19", "Label20", "Label21", "Label22", "Label23", "Label24",
        "Label25", "Label26", "Label27", "Label28", "Label29", "Label30", "Label31", "Label32",
        "Label33", "Label34", "Label35", "Label36", "Label37", "Label38"};

    explicit SymbolsWindow(DesktopServices& desktop);

  private:
    // Sets the code box to the code of the symbol at that place on the screen.
    void showCode(std::size_t symbol);
    void copyCode();
    void openEditor();

    DesktopServices& desktop_;
    QLineEdit* box_ = nullptr;
};

}  // namespace tessly
