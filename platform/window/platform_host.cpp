// The platform's host: each upward call handed to the layer that owns it.
#include "platform/window/platform_host.h"

#include "platform/backend/headless/headless.h"
#include "platform/clipboard/exchange.h"
#include "platform/dragdrop/drop_delivery.h"
#include "platform/gdi/surface.h"
#include "platform/system/thread_rules.h"
#include "platform/window/input.h"
#include "platform/window/window_state.h"

namespace platform {
namespace {

class Host final : public BackendHost {
 public:
  void ScreenSized(SIZE screen) override { SetScreenSize(screen.cx, screen.cy); }
  void PointerMoved(int x, int y) override { input::PointerMoved(x, y); }
  void ButtonChanged(MouseButton button, bool down, int x, int y) override {
    input::ButtonChanged(button, down, x, y);
  }
  void WheelTurned(int delta, int x, int y) override { input::WheelTurned(delta, x, y); }
  void KeyChanged(int vk, bool down, const std::u16string& text) override {
    input::KeyChanged(vk, down, text);
  }
  void PointerMovedOn(HWND surface, int x, int y, POINT screen) override {
    input::PointerMovedOn(surface, x, y, screen);
  }
  void ButtonChangedOn(HWND surface, MouseButton button, bool down, int x, int y,
                       POINT screen) override {
    input::ButtonChangedOn(surface, button, down, x, y, screen);
  }
  void WheelTurnedOn(HWND surface, int delta, int x, int y, POINT screen) override {
    input::WheelTurnedOn(surface, delta, x, y, screen);
  }
  void CloseRequested(HWND window) override { input::CloseRequested(window); }
  void SurfacePlaced(HWND surface, RECT outer) override { input::SurfacePlaced(surface, outer); }
  void SurfaceFocused(HWND surface, bool focused) override {
    input::SurfaceFocused(surface, focused);
  }
  void SurfacesStacked(const std::vector<HWND>& frontFirst) override {
    input::SurfacesStacked(frontFirst);
  }
  void FilesDropped(HWND window, POINT point, const std::vector<std::string>& paths) override {
    DeliverDroppedFiles(window, point, paths);
  }
  bool ClipboardRequested(const std::string& name, std::vector<BYTE>* data) override {
    return ExportClipboard(name, data);
  }
  void ClipboardTaken() override { ClipboardTakenElsewhere(); }
  void ClipboardOffered(const std::vector<std::string>& names) override {
    ClipboardOfferedElsewhere(names);
  }
  SurfaceRole RoleOf(HWND window) override {
    std::lock_guard lock(wm::WindowLock());
    const wm::Window* w = wm::Find(window);
    if (!w) return {};
    // A popup window with a caption is how this desktop makes a dialog box.
    return {w->owner, (w->style & WS_POPUP) && (w->style & WS_CAPTION) == WS_CAPTION,
            input::TakesDesktopClose(window), (w->exStyle & WS_EX_TOPMOST) != 0};
  }
  std::vector<HWND> StackingOrder() override {
    std::lock_guard lock(wm::WindowLock());
    return wm::ZOrder();
  }
  bool AcceptsFiles(HWND window, POINT point) override {
    return AcceptsDroppedFiles(window, point);
  }
};

}  // namespace

BackendHost& PlatformHost() {
  static Host* host = new Host;  // never destroyed: backends report until the process ends
  return *host;
}

Backend& CurrentBackend() {
  // GetSystemMetrics comes through here for the screen and work area sizes, so those indices fall
  // under this rule as well. The frame, caption and menu bar sizes are constants and can be asked
  // for under the lock.
  THREAD_RULE(!wm::WindowLock().HeldByThisThread(), "the backend is not called under WindowLock()");
  // Installs on first use only; a backend the program installed earlier is kept.
  if (!HasBackend()) InstallBackend(CreateHeadlessBackend(), PlatformHost());
  return *InstalledBackend();
}

BackendHost& InjectedInput() {
  // Called for its side effect: it makes sure a backend, and with it a host, is installed before
  // InstalledHost() is read.
  CurrentBackend();
  return *InstalledHost();
}

}  // namespace platform
