// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

#include "desktop/boxes/crlf_text_box.h"
#include "desktop/services/desktop_services.h"
#include "desktop/window/skinned_window.h"

namespace tessly {

// The profile art maker: ten buttons put a piece of box-drawing art into the profile box, which
// the user may edit and copy.
class ProfileArtWindow final : public SkinnedWindow {
    Q_OBJECT
  public:
    static constexpr char kForm[] = "Form3";
    static constexpr char kBox[] = "RichTextBox1";
    static constexpr char kGallery[] = "Label1";  // 资料大全
    static constexpr char kCopy[] = "Label12";    // 复制资料
    // The ten art buttons in screen order (left to right, row by row), which is the order of
    // art::kTemplates.
    static constexpr const char* kArt[] = {"Label2", "Label4", "Label3", "Label5",  "Label6",
                                           "Label7", "Label8", "Label9", "Label10", "Label11"};

    explicit ProfileArtWindow(DesktopServices& desktop);

  private:
    // Replaces the box's whole text with the art of the button at that place on the screen, as one
    // undoable step.
    void placeArt(std::size_t screenIndex);
    void copyText();
    void openGallery();

    DesktopServices& desktop_;
    CrLfTextBox* box_ = nullptr;
};

}  // namespace tessly
