// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>
#include <string_view>

namespace tessly {

// The two desktop services that handlers call. Behind an interface so that window tests can see
// what reached the clipboard and which page was opened, without a desktop.
class DesktopServices {
  public:
    virtual ~DesktopServices() = default;

    // Afterwards the clipboard holds exactly this plain text (CR LF kept, empty text included).
    virtual void replaceClipboardText(const QString& text) = 0;
    // Hands the address to the desktop's URL handler, without waiting for it.
    virtual void openUrl(const QUrl& url) = 0;

    // A page of the publisher site: its base address followed by the path ("" for the home page).
    void openSitePage(std::string_view path);
};

// The real desktop: the system clipboard and the default browser. A page that cannot open (no
// handler, or one that fails) brings up a message with its address, by this object name.
class SystemDesktopServices final : public DesktopServices {
  public:
    static constexpr char kUnopenedPage[] = "unopenedPage";

    void replaceClipboardText(const QString& text) override;
    void openUrl(const QUrl& url) override;
};

}  // namespace tessly
