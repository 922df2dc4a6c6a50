// The X11 backend: the surface table and the screen queries behind platform::Backend.
//
// Start reading at CreateX11Backend. Calls come from any thread and are serialised by one
// lock; input arrives on the event thread (event_thread.cpp, started with the host), which
// holds no lock of ours while it reports to the host, so a window procedure that reacts to
// input by moving or presenting a surface cannot deadlock against it. It takes the lock only
// to tell the surfaces where the server put them (SurfaceRecords).
#include "platform/backend/x11/x11.h"

#include <X11/Xatom.h>
#include <X11/cursorfont.h>

#include <mutex>
#include <unordered_map>

#include "platform/backend/x11/connection.h"
#include "platform/backend/x11/event_thread.h"
#include "platform/backend/x11/popup_grab.h"
#include "platform/backend/x11/request_echoes.h"
#include "platform/backend/x11/server_loss.h"
#include "platform/backend/x11/stacking.h"
#include "platform/backend/x11/surface.h"
#include "platform/backend/x11/window_property.h"
#include "platform/backend/x11/x11_clipboard.h"

namespace platform {
namespace {

using x11::Connection;
using x11::Surface;

class X11Backend final : public Backend, public x11::SurfaceRecords {
 public:
  explicit X11Backend(std::unique_ptr<Connection> connection)
      : connection_(std::move(connection)),
        helper_(XCreateSimpleWindow(connection_->display, connection_->root, 0, 0, 1, 1, 0, 0, 0)),
        arrow_(XCreateFontCursor(connection_->display, XC_left_ptr)) {}

  ~X11Backend() override {
    events_.reset();
    clipboard_.reset();
    std::lock_guard lock(mutex_);
    surfaces_.clear();
    XDestroyWindow(connection_->display, helper_);
    XFreeCursor(connection_->display, arrow_);
  }

  // Events are read from now on; until then they wait in the connection.
  void Start(BackendHost& host) override {
    std::lock_guard lock(mutex_);
    host_ = &host;
    clipboard_ = std::make_unique<x11::X11Clipboard>(connection_->display, connection_->root, host,
                                                     [this] { AfterServerCalls(); });
    events_ =
        std::make_unique<x11::EventThread>(connection_->display, connection_->atoms,
                                           connection_->scale, helper_, host, *clipboard_, *this);
  }

  // In the layer's pixels, as every place the backend reports.
  SIZE ScreenSize() override {
    Display* d = connection_->display;
    const x11::ScreenScale& scale = connection_->scale;
    return SIZE{scale.ToLayer(DisplayWidth(d, connection_->screen)),
                scale.ToLayer(DisplayHeight(d, connection_->screen))};
  }

  // The work area of the current desktop as the window manager publishes it.
  RECT WorkArea() override {
    const SIZE screen = ScreenSize();
    std::lock_guard lock(mutex_);
    Display* d = connection_->display;
    const std::vector<unsigned long> desktop =
        x11::ReadItems(d, connection_->root, connection_->atoms.netCurrentDesktop, XA_CARDINAL);
    const std::vector<unsigned long> areas =
        x11::ReadItems(d, connection_->root, connection_->atoms.netWorkarea, XA_CARDINAL);
    AfterServerCalls();
    // Four numbers per desktop; the root's properties are anyone's to set, so check them.
    const std::size_t desktops = areas.size() / 4;
    if (desktops == 0) return RECT{0, 0, screen.cx, screen.cy};
    const unsigned long current = desktop.empty() ? 0 : desktop[0];
    const unsigned long* a = areas.data() + 4 * (current < desktops ? current : 0);
    return connection_->scale.ToLayer(RECT{static_cast<LONG>(a[0]), static_cast<LONG>(a[1]),
                                           static_cast<LONG>(a[0] + a[2]),
                                           static_cast<LONG>(a[1] + a[3])});
  }

  // Bits per pixel of the screen's pixels, as the desktop reports a screen's depth.
  int ScreenDepth() override { return connection_->bitsPerPixel; }

  // The server puts the new window on top; the layer may have put it behind a topmost one.
  void CreateSurface(HWND id, SurfaceKind kind, const RECT& outer) override {
    std::lock_guard lock(mutex_);
    const SurfaceRole role = host_ ? host_->RoleOf(id) : SurfaceRole{};
    const auto owner = surfaces_.find(role.owner);
    const Window ownerWindow = owner == surfaces_.end() ? 0 : owner->second->XWindow();
    surfaces_[id] = std::make_unique<Surface>(*connection_, id, kind, outer, role, ownerWindow);
    // Without a cursor of its own a window shows the root's, which on a bare server is a cross.
    XDefineCursor(connection_->display, surfaces_[id]->XWindow(), arrow_);
    stacking_.Created(id);
    Restack();
    AfterServerCalls();
  }

  void DestroySurface(HWND id) override {
    std::lock_guard lock(mutex_);
    const auto it = surfaces_.find(id);
    if (it != surfaces_.end()) popupGrab_.Gone(it->second->XWindow());
    surfaces_.erase(id);
    stacking_.Destroyed(id);
    AfterServerCalls();
  }

  void MoveSurface(HWND id, const RECT& outer) override {
    WithSurface(id, [&](Surface& s) { s.Move(outer); });
  }
  // A window manager may raise a window it maps.
  void ShowSurface(HWND id, bool visible) override {
    WithSurface(id, [&](Surface& s) {
      s.Show(visible);
      if (visible) Restack();
      if (s.Kind() != SurfaceKind::kPopup) return;
      if (visible) {
        popupGrab_.Shown(s.XWindow());
      } else {
        popupGrab_.Gone(s.XWindow());
      }
    });
  }
  void SetSurfaceTitle(HWND id, const std::u16string& title) override {
    WithSurface(id, [&](Surface& s) { s.SetTitle(title); });
  }
  // The layer has changed its z-order (brought `id` forward, as far as its rules allow).
  void RaiseSurface(HWND id) override {
    WithSurface(id, [&](Surface&) { Restack(); });
  }
  void FocusSurface(HWND id) override {
    WithSurface(id, [&](Surface& s) {
      if (!s.TakeFocus()) return;
      focusRequests_.Asked(id);
      activationRequests_.Asked(id);
    });
  }
  void Present(HWND id, const PixelView& pixels, const RECT& damage) override {
    WithSurface(id, [&](Surface& s) { s.Present(pixels, damage); });
  }

  // The clipboard serialises itself and waits for other clients: not under our lock.
  void OfferClipboard(const std::vector<std::string>& formats) override {
    if (clipboard_) clipboard_->Offer(formats);
  }
  std::vector<std::string> ClipboardFormats() override {
    return clipboard_ ? clipboard_->Formats() : std::vector<std::string>{};
  }
  bool FetchClipboard(const std::string& format, std::vector<BYTE>* data) override {
    return clipboard_ && clipboard_->Fetch(format, data);
  }

  // From the event thread, which calls the host only after these return.
  // The event thread reads the events its own calls queue; it need not be woken for them
  // (and must not touch events_, which the destructor resets while it runs).
  bool Placed(HWND id, const RECT& outer) override {
    std::lock_guard lock(mutex_);
    const auto it = surfaces_.find(id);
    return it != surfaces_.end() && it->second->Placed(outer);
  }
  // Focus leaving a surface is the backend's own doing while a surface it focused has not had
  // it yet.
  bool Focused(HWND id, bool focused) override {
    std::lock_guard lock(mutex_);
    return focused ? focusRequests_.Seen(id) : !focusRequests_.Outstanding();
  }
  bool Activated(HWND id) override {
    std::lock_guard lock(mutex_);
    return activationRequests_.Seen(id);
  }
  bool Stacked(const std::vector<HWND>& frontFirst) override {
    std::lock_guard lock(mutex_);
    return stacking_.Observed(frontFirst);
  }

 private:
  template <typename Action>
  void WithSurface(HWND id, Action action) {
    std::lock_guard lock(mutex_);
    const auto it = surfaces_.find(id);
    if (it != surfaces_.end()) action(*it->second);
    AfterServerCalls();
  }

  // Under mutex_. The host answers under the layer's lock, which the layer never holds while
  // calling down.
  void Restack() {
    if (host_ == nullptr) return;
    for (HWND raised : stacking_.RaisesFor(host_->StackingOrder())) {
      const auto it = surfaces_.find(raised);
      if (it != surfaces_.end()) it->second->Raise();
    }
    XFlush(connection_->display);
  }

  // Our calls may have read events into Xlib's queue; the event thread sleeps on the socket
  // and would not see them.
  void AfterServerCalls() {
    if (events_ && XEventsQueued(connection_->display, QueuedAlready) > 0) events_->Wake();
  }

  std::unique_ptr<Connection> connection_;
  const Window helper_;
  // Every class of the layer asks for the arrow.
  const Cursor arrow_;
  std::mutex mutex_;
  std::unordered_map<HWND, std::unique_ptr<Surface>> surfaces_;
  x11::Stacking stacking_;
  // The surfaces the backend gave the keyboard and asked a window manager to activate, until
  // the server's focus and the window manager's active window show it.
  x11::RequestEchoes<HWND> focusRequests_;
  x11::RequestEchoes<HWND> activationRequests_;
  x11::PopupGrab popupGrab_{connection_->display};
  BackendHost* host_ = nullptr;
  // Made in Start, before the event thread that hands it events; both live until the end.
  std::unique_ptr<x11::X11Clipboard> clipboard_;
  std::unique_ptr<x11::EventThread> events_;
};

}  // namespace

std::unique_ptr<Backend> CreateX11Backend(const char* ownScaleVariable) {
  std::unique_ptr<Connection> connection = x11::OpenConnection(ownScaleVariable);
  if (connection == nullptr) return nullptr;
  x11::EndProgramWhenDisplayIsLost(connection->display);
  return std::make_unique<X11Backend>(std::move(connection));
}

}  // namespace platform
