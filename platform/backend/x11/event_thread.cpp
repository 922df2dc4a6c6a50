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
// keyboard and the atoms the connection interned once at start.
struct HandlerContext {
  BackendHost& host;
  Keyboard& keyboard;
  const Atoms& atoms;
};

using Handler = void (*)(const HandlerContext& context, XEvent* event);

void OnMotion(const HandlerContext& context, XEvent* e) {
  context.host.PointerMoved(e->xmotion.x_root, e->xmotion.y_root);
}

// Buttons 4 and 5 are the wheel's notches (a press each, the release means nothing).
void OnButton(const HandlerContext& context, XEvent* e) {
  const XButtonEvent& b = e->xbutton;
  const bool down = b.type == ButtonPress;
  switch (b.button) {
    case Button1:
      return context.host.ButtonChanged(MouseButton::kLeft, down, b.x_root, b.y_root);
    case Button2:
      return context.host.ButtonChanged(MouseButton::kMiddle, down, b.x_root, b.y_root);
    case Button3:
      return context.host.ButtonChanged(MouseButton::kRight, down, b.x_root, b.y_root);
    case Button4:
      if (down) context.host.WheelTurned(120, b.x_root, b.y_root);
      return;
    case Button5:
      if (down) context.host.WheelTurned(-120, b.x_root, b.y_root);
      return;
    default:
      return;
  }
}

void OnKey(const HandlerContext& context, XEvent* e) {
  context.keyboard.Report(&e->xkey, context.host);
}

// WM_DELETE_WINDOW from a window manager: the surface's window is asked to close.
void OnClientMessage(const HandlerContext& context, XEvent* e) {
  const XClientMessageEvent& m = e->xclient;
  if (m.format != 32 || m.message_type != context.atoms.wmProtocols ||
      static_cast<Atom>(m.data.l[0]) != context.atoms.wmDeleteWindow)
    return;
  XPointer id = nullptr;
  if (XFindContext(m.display, m.window, SurfaceIdContext(), &id) == 0)
    context.host.CloseRequested(reinterpret_cast<HWND>(id));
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
  return handlers;
}

constexpr std::array<Handler, LASTEvent> kHandlers = MakeHandlers();

}  // namespace

EventThread::EventThread(Display* display, const Atoms& atoms, Window helperWindow,
                         BackendHost& host, X11Clipboard& clipboard)
    : display_(display),
      atoms_(atoms),
      host_(host),
      clipboard_(clipboard),
      keyboard_(display, helperWindow) {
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
  const HandlerContext context{host_, keyboard_, atoms_};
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
