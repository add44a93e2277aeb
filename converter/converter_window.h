// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "converter/script_mapping.h"
#include "desktop/boxes/crlf_text_box.h"
#include "desktop/boxes/text_job.h"
#include "desktop/services/desktop_services.h"
#include "desktop/window/skinned_window.h"

namespace tessly {

// The script converter: a frameless window with one large box whose whole text turns into
// simplified or traditional Chinese. It is never unloaded: its close glyph and any other close
// (the window manager's, Alt+F4) only hide it, so the text waits for the next time the launcher
// shows it.
class ConverterWindow final : public SkinnedWindow {
    Q_OBJECT
  public:
    static constexpr char kForm[] = "Form8";
    static constexpr char kBox[] = "Text1";
    static constexpr char kToSimplified[] = "Label2";   // 转简体
    static constexpr char kToTraditional[] = "Label3";  // 转繁体
    static constexpr char kCopy[] = "Label4";           // 复制
    static constexpr char kClear[] = "Label5";          // 清空
    static constexpr char kSite[] = "Label6";           // the site's name
    static constexpr char kHide[] = "Label7";           // ×
    static constexpr char kMinimise[] = "Label8";       // −

    explicit ConverterWindow(DesktopServices& desktop);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    void load();
    void convert(script::Direction direction);
    void toSimplified();
    void toTraditional();
    void copyText();
    void clearText();
    void openSite();
    void hideConverter();
    void minimise();

    DesktopServices& desktop_;
    CrLfTextBox* box_ = nullptr;
    TextJob* conversion_ = nullptr;
};

}  // namespace tessly
