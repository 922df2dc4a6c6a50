// The event loop and the table of event handlers, one per event type (unlisted types are
// read and dropped).
#include "platform/backend/x11/event_thread.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <array>

#include "platform/backend/x11/connection.h"

namespace platform::x11 {
namespace {

// What a handler may use besides its event: the host it reports to, the input method's
// keyboard, the drop target's state, what the window manager did, the atoms the connection
// interned once at start and the screen's scale.
struct HandlerContext {
  BackendHost& host;
  Keyboard& keyboard;
  XdndTarget& drops;
  DesktopChanges& desktop;
  const Atoms& atoms;
  ScreenScale scale;
};

using Handler = void (*)(const HandlerContext& context, XEvent* event);

// Pointer input goes to the surface the server delivered it to, in that window's coordinates:
// a window manager may have moved or restacked the windows since the layer last heard of it.
// Only input on no window of ours (none is known) goes by the screen. Both positions are in
// the layer's pixels.
struct PointerPlace {
  POINT inWindow;
  POINT screen;
};

template <typename Event>
PointerPlace PlaceOf(const HandlerContext& context, const Event& e) {
  return {context.scale.ToLayer(POINT{e.x, e.y}), context.scale.ToLayer(POINT{e.x_root, e.y_root})};
}

void OnMotion(const HandlerContext& context, XEvent* e) {
  const XMotionEvent& m = e->xmotion;
  const auto [at, screen] = PlaceOf(context, m);
  if (HWND surface = SurfaceShownIn(m.display, m.window))
    return context.host.PointerMovedOn(surface, at.x, at.y, screen);
  context.host.PointerMoved(screen.x, screen.y);
}

void ReportButton(const HandlerContext& context, const XButtonEvent& b, MouseButton button) {
  const bool down = b.type == ButtonPress;
  const auto [at, screen] = PlaceOf(context, b);
  if (HWND surface = SurfaceShownIn(b.display, b.window))
    return context.host.ButtonChangedOn(surface, button, down, at.x, at.y, screen);
  context.host.ButtonChanged(button, down, screen.x, screen.y);
}

// A wheel notch is a press (the release means nothing).
void ReportWheel(const HandlerContext& context, const XButtonEvent& b, int delta) {
  if (b.type != ButtonPress) return;
  const auto [at, screen] = PlaceOf(context, b);
  if (HWND surface = SurfaceShownIn(b.display, b.window))
    return context.host.WheelTurnedOn(surface, delta, at.x, at.y, screen);
  context.host.WheelTurned(delta, screen.x, screen.y);
}

// Buttons 4 and 5 are the wheel's notches.
void OnButton(const HandlerContext& context, XEvent* e) {
  const XButtonEvent& b = e->xbutton;
  switch (b.button) {
    case Button1:
      return ReportButton(context, b, MouseButton::kLeft);
    case Button2:
      return ReportButton(context, b, MouseButton::kMiddle);
    case Button3:
      return ReportButton(context, b, MouseButton::kRight);
    case Button4:
      return ReportWheel(context, b, 120);
    case Button5:
      return ReportWheel(context, b, -120);
    default:
      return;
  }
}

void OnKey(const HandlerContext& context, XEvent* e) {
  context.keyboard.Report(&e->xkey, context.host);
}

// A drag from another program goes to the drop target; WM_DELETE_WINDOW from a window
// manager asks the surface's window to close.
void OnClientMessage(const HandlerContext& context, XEvent* e) {
  const XClientMessageEvent& m = e->xclient;
  if (context.drops.Handle(m)) return;
  if (m.format != 32 || m.message_type != context.atoms.wmProtocols ||
      static_cast<Atom>(m.data.l[0]) != context.atoms.wmDeleteWindow)
    return;
  if (HWND surface = SurfaceShownIn(m.display, m.window)) context.host.CloseRequested(surface);
}

void OnConfigure(const HandlerContext& context, XEvent* e) {
  context.desktop.OnConfigure(e->xconfigure);
}
void OnReparent(const HandlerContext& context, XEvent* e) {
  context.desktop.OnReparent(e->xreparent);
}
void OnDestroy(const HandlerContext& context, XEvent* e) {
  context.desktop.OnDestroy(e->xdestroywindow);
}
void OnFocus(const HandlerContext& context, XEvent* e) {
  context.desktop.OnFocus(e->xfocus);
}
void OnProperty(const HandlerContext& context, XEvent* e) {
  context.desktop.OnRootProperty(e->xproperty);
}

// Another client (xmodmap, a test typing characters the keymap lacks) changed the keymap.
void OnMappingNotify(const HandlerContext&, XEvent* e) {
  XRefreshKeyboardMapping(&e->xmapping);
}

constexpr std::array<Handler, LASTEvent> MakeHandlers() {
  std::array<Handler, LASTEvent> handlers{};
  handlers[MotionNotify] = OnMotion;
  handlers[ButtonPress] = OnButton;
  handlers[ButtonRelease] = OnButton;
  handlers[KeyPress] = OnKey;
  handlers[KeyRelease] = OnKey;
  handlers[MappingNotify] = OnMappingNotify;
  handlers[ClientMessage] = OnClientMessage;
  handlers[ConfigureNotify] = OnConfigure;
  handlers[ReparentNotify] = OnReparent;
  handlers[DestroyNotify] = OnDestroy;
  handlers[FocusIn] = OnFocus;
  handlers[FocusOut] = OnFocus;
  handlers[PropertyNotify] = OnProperty;
  return handlers;
}

constexpr std::array<Handler, LASTEvent> kHandlers = MakeHandlers();

}  // namespace

EventThread::EventThread(Display* display, const Atoms& atoms, ScreenScale scale,
                         Window helperWindow, BackendHost& host, X11Clipboard& clipboard,
                         SurfaceRecords& records)
    : display_(display),
      atoms_(atoms),
      scale_(scale),
      host_(host),
      clipboard_(clipboard),
      keyboard_(display, helperWindow),
      drops_(display, scale, host),
      desktop_(display, atoms_, scale, host, records) {
  int fds[2];
  if (pipe2(fds, O_NONBLOCK | O_CLOEXEC) == 0) {
    wakeRead_ = fds[0];
    wakeWrite_ = fds[1];
  }
  thread_ = std::thread([this] { Run(); });
}

EventThread::~EventThread() {
  stopping_ = true;
  Wake();
  thread_.join();
  if (wakeRead_ >= 0) close(wakeRead_);
  if (wakeWrite_ >= 0) close(wakeWrite_);
}

void EventThread::Wake() {
  const char byte = 0;
  // A full pipe already wakes the thread.
  if (wakeWrite_ >= 0) (void)!write(wakeWrite_, &byte, 1);
}

void EventThread::DispatchQueued() {
  const HandlerContext context{host_, keyboard_, drops_, desktop_, atoms_, scale_};
  while (!stopping_ && XPending(display_) > 0) {
    XEvent event;
    XNextEvent(display_, &event);
    if (keyboard_.Filter(&event) || clipboard_.Take(event)) continue;
    if (event.type >= 0 && event.type < LASTEvent && kHandlers[event.type] != nullptr) {
      kHandlers[event.type](context, &event);
    }
  }
}

void EventThread::Run() {
  pollfd fds[2] = {{ConnectionNumber(display_), POLLIN, 0}, {wakeRead_, POLLIN, 0}};
  while (!stopping_) {
    DispatchQueued();
    if (stopping_) break;
    // Without a wake-up pipe, look again now and then.
    poll(fds, wakeRead_ >= 0 ? 2 : 1, wakeRead_ >= 0 ? -1 : 50);
    char drain[64];
    while (wakeRead_ >= 0 && read(wakeRead_, drain, sizeof drain) > 0) {
    }
  }
}

}  // namespace platform::x11
