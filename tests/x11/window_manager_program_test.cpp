// What a window manager learns of a whole program's windows on Xvfb, and its close: the Main
// Window has no close box but takes WM_DELETE_WINDOW (the program's Exit); a Text Window, owned
// by the Main Window, takes it and closes.
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>

#include "tests/x11/program_on_x11.h"
#include "tests/x11/top_windows.h"
#include "tests/x11/xvfb.h"

namespace x11test {
namespace {

bool TakesDelete(Display* d, Window window) {
  Atom* protocols = nullptr;
  int count = 0;
  if (!XGetWMProtocols(d, window, &protocols, &count)) return false;
  const Atom deleteWindow = XInternAtom(d, "WM_DELETE_WINDOW", False);
  const bool takes = std::find(protocols, protocols + count, deleteWindow) != protocols + count;
  XFree(protocols);
  return takes;
}

bool SkipsTaskbar(Display* d, Window window) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, remaining = 0;
  unsigned char* data = nullptr;
  bool skips = false;
  const Atom skip = XInternAtom(d, "_NET_WM_STATE_SKIP_TASKBAR", False);
  if (XGetWindowProperty(d, window, XInternAtom(d, "_NET_WM_STATE", False), 0, 16, False, XA_ATOM,
                         &type, &format, &count, &remaining, &data) == Success &&
      data != nullptr && format == 32) {
    const auto* atoms = reinterpret_cast<const Atom*>(data);
    skips = std::find(atoms, atoms + count, skip) != atoms + count;
  }
  if (data != nullptr) XFree(data);
  return skips;
}

Window OwnerOf(Display* d, Window window) {
  Window owner = 0;
  XGetTransientForHint(d, window, &owner);
  return owner;
}

class WindowManagerOnX11 : public ProgramOnX11 {
 protected:
  void SetUp() override { StartProgram(GUVKIT_STACKING_PROGRAM); }
};

TEST_F(WindowManagerOnX11, ATextWindowAndTheMainWindowTakeADesktopsClose) {
  Display* d = display_;

  const std::optional<Area> main = WindowWithin("GUVKIT");
  const std::optional<Area> text = WindowWithin("TextWindow 0");
  ASSERT_TRUE(main && text);
  EXPECT_TRUE(TakesDelete(d, main->window));
  EXPECT_EQ(OwnerOf(d, main->window), 0u);
  EXPECT_TRUE(TakesDelete(d, text->window));
  EXPECT_EQ(OwnerOf(d, text->window), main->window);

  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = text->window;
  e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
  XSendEvent(d, text->window, False, NoEventMask, &e);
  XFlush(d);
  EXPECT_TRUE(Eventually([&] { return !MappedWindow(d, "TextWindow 0").has_value(); },
                         std::chrono::seconds(20), std::chrono::milliseconds(20)))
      << "the Text Window did not close";
  EXPECT_TRUE(MappedWindow(d, "GUVKIT").has_value());
}

// One job is one task bar entry: every window the program shows but its Main Window stays out
// of task bars.
TEST_F(WindowManagerOnX11, OnlyTheMainWindowHasATaskbarEntry) {
  Display* d = display_;
  ASSERT_TRUE(WindowWithin("GUVKIT") && WindowWithin("TextWindow 0"));
  int shown = 0;
  for (Window window : MappedStack(d)) {
    const std::string name = NameOf(d, window);
    SCOPED_TRACE(name);
    EXPECT_EQ(SkipsTaskbar(d, window), name.rfind("GUVKIT", 0) != 0);
    ++shown;
  }
  EXPECT_GE(shown, 2);
}

}  // namespace
}  // namespace x11test
