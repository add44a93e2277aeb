// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <xcb/xcb.h>

namespace tessly::x11 {

// The program's own connection to the X server, or null when it does not run on X11 (Wayland,
// offscreen): callers then do nothing.
xcb_connection_t* connection();

// The atom of `name`, made if the server has none yet; XCB_ATOM_NONE if the server does not answer.
xcb_atom_t atom(xcb_connection_t* connection, const char* name);

}  // namespace tessly::x11
