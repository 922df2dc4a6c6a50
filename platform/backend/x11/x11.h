// The X11 backend: each surface an undecorated X window (popups override-redirect), pixels
// shown through a server-side pixmap (MIT-SHM where the server has it), input read on an
// event thread and reported to the host the backend is started with.
#pragma once

#include <memory>

#include "platform/backend/backend.h"

namespace platform {

// Connects to $DISPLAY; nullptr when no display can be opened or its default visual is not
// a 24- or 32-bit TrueColor visual with 32 bits per pixel.
//
// On a high-resolution screen every surface is shown at the desktop's scale (screen_scale.h),
// taken from, in this order: the environment variable `ownScaleVariable` when one is named
// (a program's setting for its users), GDK_SCALE, and Xft.dpi of the X resources.
std::unique_ptr<Backend> CreateX11Backend(const char* ownScaleVariable = nullptr);

}  // namespace platform
