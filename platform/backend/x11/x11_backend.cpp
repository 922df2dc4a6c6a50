// The X11 backend: the surface table and the screen queries behind platform::Backend.
//
// Start reading at CreateX11Backend. Calls come from any thread and are serialised by one
// lock; input arrives on the event thread (event_thread.cpp, started with the host), which
// takes no lock of ours, so a window procedure that reacts to input by moving or presenting a
// surface cannot deadlock against it.
#include "platform/backend/x11/x11.h"

#include <X11/Xatom.h>

#include <mutex>
#include <unordered_map>

#include "platform/backend/x11/connection.h"
#include "platform/backend/x11/event_thread.h"
#include "platform/backend/x11/surface.h"
#include "platform/backend/x11/x11_clipboard.h"

namespace platform {
namespace {

using x11::Connection;
using x11::Surface;

// A CARDINAL property of a window as longs (format 32 arrives as long).
std::vector<long> CardinalProperty(Display* d, Window window, Atom property) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long remaining = 0;
  unsigned char* data = nullptr;
  std::vector<long> values;
  if (XGetWindowProperty(d, window, property, 0, 1024, False, XA_CARDINAL, &type, &format, &count,
                         &remaining, &data) == Success &&
      type == XA_CARDINAL && format == 32) {
    const auto* longs = reinterpret_cast<const long*>(data);
    values.assign(longs, longs + count);
  }
  if (data != nullptr) XFree(data);
  return values;
}

class X11Backend final : public Backend {
 public:
  explicit X11Backend(std::unique_ptr<Connection> connection)
      : connection_(std::move(connection)),
        helper_(XCreateSimpleWindow(connection_->display, connection_->root, 0, 0, 1, 1, 0, 0, 0)) {
  }

  ~X11Backend() override {
    events_.reset();
    clipboard_.reset();
    std::lock_guard lock(mutex_);
    surfaces_.clear();
    XDestroyWindow(connection_->display, helper_);
  }

  // Events are read from now on; until then they wait in the connection.
  void Start(BackendHost& host) override {
    std::lock_guard lock(mutex_);
    clipboard_ = std::make_unique<x11::X11Clipboard>(connection_->display, connection_->root, host,
                                                     [this] { AfterServerCalls(); });
    events_ = std::make_unique<x11::EventThread>(connection_->display, connection_->atoms, helper_,
                                                 host, *clipboard_);
  }

  SIZE ScreenSize() override {
    Display* d = connection_->display;
    return SIZE{DisplayWidth(d, connection_->screen), DisplayHeight(d, connection_->screen)};
  }

  // The work area of the current desktop as the window manager publishes it.
  RECT WorkArea() override {
    const SIZE screen = ScreenSize();
    std::lock_guard lock(mutex_);
    Display* d = connection_->display;
    const std::vector<long> desktop =
        CardinalProperty(d, connection_->root, connection_->atoms.netCurrentDesktop);
    const std::vector<long> areas =
        CardinalProperty(d, connection_->root, connection_->atoms.netWorkarea);
    AfterServerCalls();
    // Four numbers per desktop; the root's properties are anyone's to set, so check them.
    const std::size_t desktops = areas.size() / 4;
    if (desktops == 0) return RECT{0, 0, screen.cx, screen.cy};
    const unsigned long current = desktop.empty() ? 0 : static_cast<unsigned long>(desktop[0]);
    const long* a = areas.data() + 4 * (current < desktops ? current : 0);
    return RECT{static_cast<LONG>(a[0]), static_cast<LONG>(a[1]), static_cast<LONG>(a[0] + a[2]),
                static_cast<LONG>(a[1] + a[3])};
  }

  // Bits per pixel of the screen's pixels, as the desktop reports a screen's depth.
  int ScreenDepth() override { return connection_->bitsPerPixel; }

  void CreateSurface(HWND id, SurfaceKind kind, const RECT& outer) override {
    std::lock_guard lock(mutex_);
    surfaces_[id] = std::make_unique<Surface>(*connection_, id, kind, outer);
    AfterServerCalls();
  }

  void DestroySurface(HWND id) override {
    std::lock_guard lock(mutex_);
    surfaces_.erase(id);
    AfterServerCalls();
  }

  void MoveSurface(HWND id, const RECT& outer) override {
    WithSurface(id, [&](Surface& s) { s.Move(outer); });
  }
  void ShowSurface(HWND id, bool visible) override {
    WithSurface(id, [&](Surface& s) { s.Show(visible); });
  }
  void SetSurfaceTitle(HWND id, const std::u16string& title) override {
    WithSurface(id, [&](Surface& s) { s.SetTitle(title); });
  }
  void RaiseSurface(HWND id) override {
    WithSurface(id, [&](Surface& s) { s.Raise(); });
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

 private:
  template <typename Action>
  void WithSurface(HWND id, Action action) {
    std::lock_guard lock(mutex_);
    const auto it = surfaces_.find(id);
    if (it != surfaces_.end()) action(*it->second);
    AfterServerCalls();
  }

  // Our calls may have read events into Xlib's queue; the event thread sleeps on the socket
  // and would not see them.
  void AfterServerCalls() {
    if (events_ && XEventsQueued(connection_->display, QueuedAlready) > 0) events_->Wake();
  }

  std::unique_ptr<Connection> connection_;
  const Window helper_;
  std::mutex mutex_;
  std::unordered_map<HWND, std::unique_ptr<Surface>> surfaces_;
  // Made in Start, before the event thread that hands it events; both live until the end.
  std::unique_ptr<x11::X11Clipboard> clipboard_;
  std::unique_ptr<x11::EventThread> events_;
};

}  // namespace

std::unique_ptr<Backend> CreateX11Backend() {
  std::unique_ptr<Connection> connection = x11::OpenConnection();
  if (connection == nullptr) return nullptr;
  return std::make_unique<X11Backend>(std::move(connection));
}

}  // namespace platform
