// Everything a backend tells the layers above it: the one upward boundary of a display.
//
// A backend is handed its host when it is installed (InstallBackend, backend.h) and reports
// through it alone; it names no function of the window layer, the clipboard or drag and drop.
// The platform's own host (platform/window/platform_host.h) forwards to those; tests hand a
// recording one. Calls come from the backend's own threads (the X11 event thread) as well as from
// the thread that injects input on the headless backend; a host serialises itself.
#pragma once

#include <string>
#include <vector>

#include "platform/types.h"

namespace platform {

enum class MouseButton { kLeft, kRight, kMiddle };

// What a top-level surface is to a desktop's window manager, which places, lists and stacks
// windows by it.
struct SurfaceRole {
  HWND owner = nullptr;     // the surface it belongs to and stays in front of; null for none
  bool dialog = false;      // a dialog box rather than a main or document window
  bool takesClose = false;  // a desktop's close (CloseRequested) means something to it
  bool topmost = false;     // kept above every window that is not
};

class BackendHost {
 public:
  virtual ~BackendHost() = default;

  // The screen the backend shows, reported once when it is installed, before anything else.
  virtual void ScreenSized(SIZE screen) = 0;

  // Input, in screen coordinates.
  virtual void PointerMoved(int x, int y) = 0;
  virtual void ButtonChanged(MouseButton button, bool down, int x, int y) = 0;
  // One notch is 120; negative toward the user.
  virtual void WheelTurned(int delta, int x, int y) = 0;
  // `vk` is a virtual-key code (virtual_keys.h; 0 when the key has none); `text` is what the press
  // types (WM_CHAR through TranslateMessage), empty for releases and for keys that type nothing.
  virtual void KeyChanged(int vk, bool down, const std::u16string& text) = 0;

  // The same pointer input as a display delivers it: to the top-level surface `surface`, at
  // (x, y) in that surface's own coordinates, which is `screen` on the screen. The layer takes
  // the window from the display, not from where it last knew the windows to be: a window
  // manager may have moved or restacked them meanwhile.
  virtual void PointerMovedOn(HWND surface, int x, int y, POINT screen) {
    (void)surface, (void)x, (void)y, (void)screen;
  }
  virtual void ButtonChangedOn(HWND surface, MouseButton button, bool down, int x, int y,
                               POINT screen) {
    (void)surface, (void)button, (void)down, (void)x, (void)y, (void)screen;
  }
  virtual void WheelTurnedOn(HWND surface, int delta, int x, int y, POINT screen) {
    (void)surface, (void)delta, (void)x, (void)y, (void)screen;
  }

  // A desktop asked to close a top-level window (a window manager's Alt+F4 or task list).
  virtual void CloseRequested(HWND window) = 0;

  // What a desktop's window manager did to the surfaces; the display's word wins over the
  // layer's own. The surface now lies at `outer` (screen coordinates of the surface itself, not
  // of a frame around it).
  virtual void SurfacePlaced(HWND surface, RECT outer) { (void)surface, (void)outer; }
  // The keyboard focus came to the surface (`focused`) or left it for a window of no surface.
  virtual void SurfaceFocused(HWND surface, bool focused) { (void)surface, (void)focused; }
  // The display stacks these surfaces in this order, front first.
  virtual void SurfacesStacked(const std::vector<HWND>& frontFirst) { (void)frontFirst; }

  // Files from another program were dropped at `point` (screen coordinates) on the surface
  // `window`. Paths are the file system's bytes (UTF-8 on this system).
  virtual void FilesDropped(HWND window, POINT point, const std::vector<std::string>& paths) = 0;

  // Another program asks for the clipboard's data in the external format `name` (one of
  // those the backend was offered); false when there is none.
  virtual bool ClipboardRequested(const std::string& name, std::vector<BYTE>* data) = 0;
  // Another program now owns the clipboard; what it offers is not known yet.
  virtual void ClipboardTaken() = 0;
  // Another program owns the clipboard and offers these external formats.
  virtual void ClipboardOffered(const std::vector<std::string>& names) = 0;

  // What the backend asks about the layer's windows. The answers take the layer's lock, which
  // is never held while the layer calls down, so a backend may ask under its own.
  virtual SurfaceRole RoleOf(HWND window) = 0;
  // The top-level surfaces, front first: the order a display shows them in.
  virtual std::vector<HWND> StackingOrder() = 0;
  // Whether files dropped at `point` (screen coordinates) on the surface `window` would be
  // taken, so that a desktop can show the drag as refused before the drop.
  virtual bool AcceptsFiles(HWND window, POINT point) = 0;
};

}  // namespace platform
