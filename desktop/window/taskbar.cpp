// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/window/taskbar.h"

#include <QGuiApplication>
#include <QWidget>
#include <array>
#include <cstdlib>
#include <cstring>

#include "desktop/services/x11.h"

namespace tessly {

// Replacing the whole _NET_WM_STATE property leaves exactly these two states on the window, so any
// state already written there is dropped.
void hideFromTaskbar(QWidget* window) {
    xcb_connection_t* connection = x11::connection();
    // With no X11 connection, as on other platforms, nothing is asked of a window manager.
    if (!connection)
        return;
    const std::array<xcb_atom_t, 2> states{x11::atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                           x11::atom(connection, "_NET_WM_STATE_SKIP_PAGER")};
    // The count is in 32-bit items, so it is the number of atoms (2), not a byte size.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(window->winId()),
                        x11::atom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32,
                        static_cast<std::uint32_t>(states.size()), states.data());
    // Sends the queued request now instead of leaving it until the connection is next flushed.
    xcb_flush(connection);
}

void forbidResizing(QWidget* window) {
    xcb_connection_t* connection = x11::connection();
    if (!connection)
        return;
    // _MOTIF_WM_HINTS: flags, functions, decorations, input mode, status.
    constexpr std::uint32_t kHasFunctions = 1, kHasDecorations = 2;
    constexpr std::uint32_t kResizeFunction = 2, kResizeBorder = 4;
    const xcb_atom_t motif = x11::atom(connection, "_MOTIF_WM_HINTS");
    const auto id = static_cast<xcb_window_t>(window->winId());
    // Offset 0 and length 5 are in 32-bit units, so at most the five Motif fields are read.
    const auto cookie = xcb_get_property(connection, 0, id, motif, motif, 0, 5);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    // Only a full five-field hint set is rewritten; a window without the property gets an empty
    // value and is left as it is.
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) == 5 * 4) {
        std::array<std::uint32_t, 5> hints{};
        std::memcpy(hints.data(), xcb_get_property_value(reply), sizeof hints);
        // Each field is touched only when the flags word says it is in use; for example, functions
        // 6 becomes 4, clearing just the resize bit.
        if (hints[0] & kHasFunctions)
            hints[1] &= ~kResizeFunction;
        if (hints[0] & kHasDecorations)
            hints[2] &= ~kResizeBorder;
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, motif, motif, 32,
                            static_cast<std::uint32_t>(hints.size()), hints.data());
        xcb_flush(connection);
    }
    // The reply is allocated by xcb and freed here, even when it was not used.
    free(reply);
}

}  // namespace tessly
