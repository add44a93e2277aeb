// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/services/x11.h"

#include <QGuiApplication>
#include <cstdlib>
#include <cstring>

namespace tessly::x11 {

// Null on any other platform, since only the X11 platform offers this native interface.
xcb_connection_t* connection() {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    const auto cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    // With no error pointer, a failed request gives a null reply, which becomes XCB_ATOM_NONE; the
    // reply is freed once its atom is copied out.
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return result;
}

}  // namespace tessly::x11
