// The narrow interface between the window layer and a display.
//
// A backend shows native top-level surfaces and feeds raw input back through
// platform/window/input.h. It holds no window-manager logic: placement, z-order, focus,
// hit testing, caption drags and menus all live above it, so every backend behaves alike.
// Calls come from any thread; implementations serialise themselves.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/types.h"

namespace platform {

// What a native surface is for; popups (menus) are override-redirect on X11.
enum class SurfaceKind { kTopLevel, kPopup };

// A read-only view of a window surface's pixels: 0x00RRGGBB, top-down, `stride` in pixels.
struct PixelView {
  const std::uint32_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int stride = 0;
};

class Backend {
 public:
  virtual ~Backend() = default;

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
  // Puts the surface above every other surface of this program.
  virtual void RaiseSurface(HWND id) = 0;
  // Shows the pixels of `damage` (surface coordinates). The view is valid only during the
  // call; the caller holds the surface's lock.
  virtual void Present(HWND id, const PixelView& pixels, const RECT& damage) = 0;

  // Clipboard exchange with other programs. The headless backend keeps nothing outside the
  // process, so both are no-ops there.
  virtual void OfferClipboard(const std::vector<std::string>& formats) { (void)formats; }
  virtual bool FetchClipboard(const std::string& format, std::vector<BYTE>* data) {
    (void)format;
    (void)data;
    return false;
  }
};

// The backend in use. Installed once, before the first window is created; a program that
// installs none gets the headless one.
void InstallBackend(std::unique_ptr<Backend> backend);
void InstallDefaultBackend();
Backend& CurrentBackend();
bool HasBackend();

}  // namespace platform
