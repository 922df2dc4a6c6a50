// What a surface tells a window manager: its title, class, owner, type and the protocols it
// takes part in, as properties of its X window, and its activation, as a request. With no
// window manager running (Xvfb) the properties are simply there unread and the request goes
// unheard; nothing waits for one.
#pragma once

#include <X11/Xlib.h>

#include <string>

#include "platform/backend/backend.h"
#include "platform/backend/x11/connection.h"

namespace platform::x11 {

// Set once, before the window is first mapped. `owner` is the X window of the role's owner
// (0 for none). A top-level surface is left undecorated, since the layer draws its caption
// and frame itself, takes WM_DELETE_WINDOW only when a desktop's close means something to it,
// starts above the others (_NET_WM_STATE_ABOVE) when topmost, stays out of task bars and
// pagers when owned, and carries the program's icon when not.
void SetWindowManagerHints(const Connection& connection, Window window, SurfaceKind kind,
                           const SurfaceRole& role, Window owner);

// WM_NAME in the ICCCM's text encodings (STRING where Latin-1 holds it, else COMPOUND_TEXT) and
// _NET_WM_NAME in UTF-8, and the same for the icon names.
void SetTitleHints(const Connection& connection, Window window, const std::string& utf8Title);

// Asks a window manager to activate the window (_NET_ACTIVE_WINDOW): one that manages focus
// and stacking itself may otherwise undo the focus the backend sets.
void AskToActivate(const Connection& connection, Window window);

}  // namespace platform::x11
