// What the X server and a window manager did to the surfaces' windows, reported to the host:
// where they lie (ConfigureNotify, ReparentNotify), which has the keyboard (FocusIn, FocusOut,
// _NET_ACTIVE_WINDOW) and how a window manager stacks them (_NET_CLIENT_LIST_STACKING). The
// display's word wins; what the layer asked for itself comes back too and is not reported
// again.
//
// Runs on the event thread, which alone knows which frame a window manager put a window in.
#pragma once

#include <X11/Xlib.h>

#include <unordered_map>
#include <vector>

#include "platform/backend/host.h"
#include "platform/backend/x11/connection.h"

namespace platform::x11 {

// The backend's side: its surfaces learn what the server did, so that their next requests
// start from it and the echoes of their own requests are told from a window manager's doing.
class SurfaceRecords {
 public:
  virtual ~SurfaceRecords() = default;
  // The surface's window now lies at `outer` (screen coordinates); whether that is news to
  // the layer rather than the server carrying out a move the layer asked for.
  virtual bool Placed(HWND id, const RECT& outer) = 0;
  // The keyboard focus came to the surface's window (`focused`) or left it; whether that is
  // news rather than the server carrying out the focus the backend gave.
  virtual bool Focused(HWND id, bool focused) = 0;
  // A window manager made the surface its active window; whether that is news rather than the
  // activation the backend asked for.
  virtual bool Activated(HWND id) = 0;
  // A window manager stacks these surfaces in this order, front first; whether that is news
  // rather than the order the backend's raises asked for.
  virtual bool Stacked(const std::vector<HWND>& frontFirst) = 0;
};

class DesktopChanges {
 public:
  // `host` and `records` must outlive this. Places are reported divided by `scale`.
  DesktopChanges(Display* display, const Atoms& atoms, ScreenScale scale, BackendHost& host,
                 SurfaceRecords& records);

  void OnConfigure(const XConfigureEvent& event);
  void OnReparent(const XReparentEvent& event);
  void OnDestroy(const XDestroyWindowEvent& event);
  void OnFocus(const XFocusChangeEvent& event);
  void OnRootProperty(const XPropertyEvent& event);

 private:
  // `outer` in the screen's pixels.
  void Report(HWND id, const RECT& outer);
  // Where the window's inside lies on the screen, asked of the server.
  bool ScreenOrigin(Window window, int* x, int* y);
  void ReportStacking();

  Display* display_;
  const Window root_;
  const Atoms& atoms_;
  const ScreenScale scale_;
  BackendHost& host_;
  SurfaceRecords& records_;
  // Surfaces' windows a window manager put into frames of its own, and those frames.
  std::unordered_map<Window, Window> frames_;
  // The window manager's active window as last read.
  Window active_ = 0;
};

}  // namespace platform::x11
