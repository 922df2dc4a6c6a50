// The narrow interface between the window layer and a display.
//
// Calls down go through Backend; everything a backend reports upward (input, close requests,
// drops, the clipboard's exchange) goes through the host it is started with (host.h). It
// holds no window-manager logic: placement, z-order, focus, hit testing, caption drags and
// menus all live above it, so every backend behaves alike. Calls come from any thread;
// implementations serialise themselves.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/host.h"
#include "platform/pixel_view.h"
#include "platform/types.h"

namespace platform {

// What a native surface is for; popups (menus) are override-redirect on X11.
enum class SurfaceKind { kTopLevel, kPopup };

class Backend {
 public:
  virtual ~Backend() = default;

  // Called once, before any other call: from now on the backend reports to `host`, which
  // outlives it. Nothing is reported before.
  virtual void Start(BackendHost& host) = 0;

  virtual SIZE ScreenSize() = 0;
  virtual RECT WorkArea() = 0;
  virtual int ScreenDepth() = 0;

  // `id` is the layer's handle for the surface; `outer` is in screen coordinates.
  virtual void CreateSurface(HWND id, SurfaceKind kind, const RECT& outer) = 0;
  virtual void DestroySurface(HWND id) = 0;
  virtual void MoveSurface(HWND id, const RECT& outer) = 0;
  virtual void ShowSurface(HWND id, bool visible) = 0;
  // The title a desktop's task list shows; the caption itself is drawn into the surface.
  virtual void SetSurfaceTitle(HWND id, const std::u16string& title) {
    (void)id;
    (void)title;
  }
  // Puts the surface above every other surface of this program; the keyboard focus stays.
  virtual void RaiseSurface(HWND id) = 0;
  // Asks for the keyboard focus to be given to the surface (a window manager may refuse; what
  // the display then did comes back through BackendHost::SurfaceFocused).
  virtual void FocusSurface(HWND id) { (void)id; }
  // Shows the pixels of `damage` (surface coordinates). The view is valid only during the
  // call; it is a copy, so the surface may be drawn on meanwhile.
  virtual void Present(HWND id, const PixelView& pixels, const RECT& damage) = 0;

  // Clipboard exchange with other programs, by external format names (platform/clipboard/
  // formats.cpp). The headless backend keeps nothing outside the process, so these do nothing
  // there. OfferClipboard: the clipboard is ours and holds `formats` (empty: nothing another
  // program can take); the backend answers requests through the host's ClipboardRequested.
  virtual void OfferClipboard(const std::vector<std::string>& formats) { (void)formats; }
  // The formats another program offers, without fetching any data; empty when the clipboard
  // is ours or nobody offers anything.
  virtual std::vector<std::string> ClipboardFormats() { return {}; }
  virtual bool FetchClipboard(const std::string& format, std::vector<BYTE>* data) {
    (void)format;
    (void)data;
    return false;
  }
};

// The backend in use. Installed once, before the first window is created, and started with
// `host`, which must live as long as the process; a second installation is ignored. Programs
// install theirs with the platform's host (platform/window/platform_host.h), which also installs
// the headless backend when a window is made before any was installed.
void InstallBackend(std::unique_ptr<Backend> backend, BackendHost& host);
bool HasBackend();
// Null until a backend is installed.
Backend* InstalledBackend();
BackendHost* InstalledHost();

}  // namespace platform
