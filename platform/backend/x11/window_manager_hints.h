// What a window manager reads from a surface's X window: its title, class, owner, type and
// the protocols it takes part in. With no window manager running (Xvfb) the properties are
// simply there unread; nothing waits for one.
#pragma once

#include <X11/Xlib.h>

#include <string>

#include "platform/backend/backend.h"
#include "platform/backend/x11/connection.h"

namespace platform::x11 {

// Set once, before the window is first mapped. `owner` is the X window of the role's owner
// (0 for none). A top-level surface is left undecorated, since the layer draws its caption
// and frame itself, and takes WM_DELETE_WINDOW only when it has a close box.
void SetWindowManagerHints(const Connection& connection, Window window, SurfaceKind kind,
                           const SurfaceRole& role, Window owner);

// WM_NAME in the ICCCM's text encodings (STRING where Latin-1 holds it, else COMPOUND_TEXT) and
// _NET_WM_NAME in UTF-8, and the same for the icon names.
void SetTitleHints(const Connection& connection, Window window, const std::string& utf8Title);

}  // namespace platform::x11
