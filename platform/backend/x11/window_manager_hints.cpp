// ICCCM and EWMH properties of the surfaces' windows.
#include "platform/backend/x11/window_manager_hints.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <vector>

#include "platform/backend/x11/window_icon.h"
#include "platform/backend/x11/xdnd_target.h"

namespace platform::x11 {
namespace {

// _MOTIF_WM_HINTS: flags, functions, decorations, input mode, status.
constexpr long kMotifHintsDecorations = 1L << 1;

Atom Intern(Display* d, const char* name) {
  // Xlib keeps interned atoms, so only the first call of each name asks the server.
  return XInternAtom(d, name, False);
}

void MarkUndecorated(const Connection& c, Window window) {
  const long hints[5] = {kMotifHintsDecorations, 0, 0, 0, 0};
  XChangeProperty(c.display, window, c.atoms.motifWmHints, c.atoms.motifWmHints, 32,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(hints), 5);
}

void SetWindowType(Display* d, Window window, SurfaceKind kind, const SurfaceRole& role) {
  const char* name = kind == SurfaceKind::kPopup ? "_NET_WM_WINDOW_TYPE_POPUP_MENU"
                     : role.dialog               ? "_NET_WM_WINDOW_TYPE_DIALOG"
                                                 : "_NET_WM_WINDOW_TYPE_NORMAL";
  const Atom type = Intern(d, name);
  XChangeProperty(d, window, Intern(d, "_NET_WM_WINDOW_TYPE"), XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&type), 1);
}

// Where the window comes from, so that a window manager can name and end an unresponsive
// program (_NET_WM_PID is only meaningful beside WM_CLIENT_MACHINE).
void SetClient(Display* d, Window window) {
  char host[256] = {};
  if (gethostname(host, sizeof host - 1) != 0) return;
  char* hostList[] = {host};
  XTextProperty machine{};
  if (XStringListToTextProperty(hostList, 1, &machine) != 0) {
    XSetWMClientMachine(d, window, &machine);
    XFree(machine.value);
  }
  const long pid = getpid();
  XChangeProperty(d, window, Intern(d, "_NET_WM_PID"), XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&pid), 1);
}

// A window manager restacks windows on its own (a click raises what it hits); told which are
// topmost, it keeps them above the rest as the layer does. Owned windows belong to their
// owner's entry in a task bar or pager, as the desktop this layer stands in for shows them.
void SetInitialState(Display* d, Window window, const SurfaceRole& role) {
  std::vector<Atom> state;
  if (role.topmost) state.push_back(Intern(d, "_NET_WM_STATE_ABOVE"));
  if (role.owner != nullptr) {
    state.push_back(Intern(d, "_NET_WM_STATE_SKIP_TASKBAR"));
    state.push_back(Intern(d, "_NET_WM_STATE_SKIP_PAGER"));
  }
  if (state.empty()) return;
  XChangeProperty(d, window, Intern(d, "_NET_WM_STATE"), XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(state.data()),
                  static_cast<int>(state.size()));
}

// The task bar entry's picture, on the windows that have an entry.
void SetIcon(Display* d, Window window, const SurfaceRole& role) {
  if (role.owner != nullptr) return;
  static const std::vector<long> icon = WindowIconProperty();
  XChangeProperty(d, window, Intern(d, "_NET_WM_ICON"), XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(icon.data()),
                  static_cast<int>(icon.size()));
}

void SetTopLevelHints(const Connection& c, Window window, const SurfaceRole& role) {
  Display* d = c.display;
  MarkUndecorated(c, window);
  // The layer places its windows itself; a window manager is to keep them there.
  XSizeHints size{};
  size.flags = USPosition | USSize;
  XSetWMNormalHints(d, window, &size);
  XWMHints wm{};
  wm.flags = InputHint | StateHint;
  wm.input = True;
  wm.initial_state = NormalState;
  XSetWMHints(d, window, &wm);
  // A window manager's close (Alt+F4, its task list) arrives as a message, not as a kill.
  std::vector<Atom> protocols;
  if (role.takesClose) protocols.push_back(c.atoms.wmDeleteWindow);
  XSetWMProtocols(d, window, protocols.data(), static_cast<int>(protocols.size()));
  SetInitialState(d, window, role);
  SetIcon(d, window, role);
  MarkDropTarget(d, window);
}

}  // namespace

void SetWindowManagerHints(const Connection& c, Window window, SurfaceKind kind,
                           const SurfaceRole& role, Window owner) {
  Display* d = c.display;
  XClassHint classHint{const_cast<char*>("guvkit"), const_cast<char*>("Guvkit")};
  XSetClassHint(d, window, &classHint);
  SetClient(d, window);
  SetWindowType(d, window, kind, role);
  if (owner != 0) XSetTransientForHint(d, window, owner);
  if (kind == SurfaceKind::kTopLevel) SetTopLevelHints(c, window, role);
}

void SetTitleHints(const Connection& c, Window window, const std::string& utf8Title) {
  Display* d = c.display;
  const auto* bytes = reinterpret_cast<const unsigned char*>(utf8Title.data());
  const int length = static_cast<int>(utf8Title.size());
  XChangeProperty(d, window, c.atoms.netWmName, c.atoms.utf8String, 8, PropModeReplace, bytes,
                  length);
  XChangeProperty(d, window, Intern(d, "_NET_WM_ICON_NAME"), c.atoms.utf8String, 8, PropModeReplace,
                  bytes, length);
  char* list[] = {const_cast<char*>(utf8Title.c_str())};
  XTextProperty text{};
  if (Xutf8TextListToTextProperty(d, list, 1, XStdICCTextStyle, &text) >= Success) {
    XSetWMName(d, window, &text);
    XSetWMIconName(d, window, &text);
    XFree(text.value);
  }
}

void AskToActivate(const Connection& c, Window window) {
  // Source 1: the request comes from the application itself.
  constexpr long kFromApplication = 1;
  XEvent event{};
  XClientMessageEvent& m = event.xclient;
  m.type = ClientMessage;
  m.window = window;
  m.message_type = Intern(c.display, "_NET_ACTIVE_WINDOW");
  m.format = 32;
  m.data.l[0] = kFromApplication;
  m.data.l[1] = CurrentTime;
  XSendEvent(c.display, c.root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

}  // namespace platform::x11
