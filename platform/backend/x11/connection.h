// One connection to the X server and what the backend needs to know about it: the default
// screen, the pixel layout of its visual, MIT-SHM and the atoms it uses.
#pragma once

#include <X11/Xlib.h>
#include <X11/Xresource.h>
#include <X11/Xutil.h>

#include <memory>

#include "platform/backend/x11/pixel_format.h"
#include "platform/backend/x11/screen_scale.h"
#include "platform/types.h"

namespace platform::x11 {

struct Atoms {
  Atom motifWmHints;
  Atom netWmName;
  Atom utf8String;
  Atom netWorkarea;
  Atom netCurrentDesktop;
  Atom wmProtocols;
  Atom wmDeleteWindow;
  Atom netActiveWindow;
  Atom netClientListStacking;
};

// The layer's handle of the surface an X window shows, kept on the window (XSaveContext), so
// that events naming the window can name the surface.
XContext SurfaceIdContext();
// The surface `window` shows; null for a window of no surface (another client's, a frame).
HWND SurfaceShownIn(Display* display, Window window);

struct Connection {
  Display* display = nullptr;
  int screen = 0;
  Window root = 0;
  Visual* visual = nullptr;
  int depth = 0;
  int bitsPerPixel = 0;
  PixelFormat format;
  bool hasShm = false;
  // Screen pixels per layer pixel, read once when the display is opened.
  ScreenScale scale;
  Atoms atoms{};

  ~Connection();
};

// Opens $DISPLAY (after XInitThreads) and reads the desktop's scale, with the environment
// variable `ownScaleVariable` (may be null) before the desktop's settings. nullptr when there
// is no display or its default visual is not TrueColor with 8-bit channels in 32-bit pixels.
std::unique_ptr<Connection> OpenConnection(const char* ownScaleVariable);

// X errors are reported asynchronously and Xlib's default handler ends the process; the
// backend's requests may race with a window manager or a closed window, so errors are
// counted instead. The count lets a caller see whether a request it synced failed.
unsigned long XErrorCount();

}  // namespace platform::x11
