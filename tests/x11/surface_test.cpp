// Surfaces under Xvfb: placement, pixels (whole, partial, after moves and exposure), kinds,
// titles, stacking, and the screen queries.
// gtest before X11: Xlib defines None and Bool as macros.
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/backend/x11/x11.h"
#include "tests/support/scoped_value.h"
#include "tests/x11/recorded_input.h"
#include "tests/x11/tiny_window_manager.h"
#include "tests/x11/x11_fixture.h"

namespace x11test {
namespace {

using platform::RECT;
using platform::SurfaceKind;

// The property `name` of `window` as bytes ("" when absent).
std::string Property(Display* d, Window window, const char* name) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, remaining = 0;
  unsigned char* data = nullptr;
  // The length 1024 counts 32-bit units, so at most 4096 bytes of the value are read.
  // AnyPropertyType accepts the property whatever its type, so the result says nothing about the
  // type.
  XGetWindowProperty(d, window, XInternAtom(d, name, False), 0, 1024, False, AnyPropertyType, &type,
                     &format, &count, &remaining, &data);
  std::string bytes;
  if (data != nullptr) {
    // Xlib hands back format 32 items as C longs, so one takes sizeof(long) bytes in memory (8 on
    // 64-bit Linux) although its value has 32 bits. Items of format 8 and 16 take 1 and 2 bytes.
    const std::size_t unit = format == 32 ? sizeof(long) : static_cast<std::size_t>(format / 8);
    bytes.assign(reinterpret_cast<char*>(data), count * unit);
    XFree(data);
  }
  return bytes;
}

// Run on a server with MIT-SHM and on one without, for both ways of presenting.
// The System V shared memory segments this process created that hold at least `bytes`.
int OwnSegmentsOfAtLeast(std::size_t bytes) {
  // Linux lists the system's shared memory segments here, one a line, starting with key, id,
  // permissions, size and the creator's process id. The columns after these stay unread.
  std::ifstream table("/proc/sysvipc/shm");
  std::string line;
  std::getline(table, line);  // the column names
  int count = 0;
  while (std::getline(table, line)) {
    std::istringstream fields(line);
    long key = 0, id = 0, perms = 0, cpid = 0;
    std::size_t size = 0;
    fields >> key >> id >> perms >> size >> cpid;
    // The table covers the processes of the whole system, so the creator's id picks out this
    // one's. A server that attaches to a segment does not become its creator.
    if (cpid == getpid() && size >= bytes) ++count;
  }
  return count;
}

// The tests on this class run once with true, for a server with MIT-SHM, and once with false, for
// one without. The expectations are the same both ways, save in the two tests that look at shared
// memory itself.
class SurfaceTest : public X11Test, public ::testing::WithParamInterface<bool> {
 protected:
  bool SharedMemory() const override { return GetParam(); }

  // Creates, shows and fully presents a surface at `outer`; returns its X window.
  Window ShowPicture(int n, SurfaceKind kind, const RECT& outer, const Picture& picture) {
    // `outer` is in screen coordinates, right and bottom exclusive. Its size should equal the
    // picture's, since the present below covers the whole picture from (0, 0).
    backend_->CreateSurface(SurfaceId(n), kind, outer);
    backend_->ShowSurface(SurfaceId(n), true);
    const Window window = NewSurfaceWindow();
    // X discards what is drawn into a window that is not viewable, so the picture waits until the
    // map has taken effect.
    Eventually([&] { return Attributes(window).map_state == IsViewable; });
    backend_->Present(SurfaceId(n), ViewOf(picture), {0, 0, picture.width, picture.height});
    return window;
  }
};

TEST_P(SurfaceTest, TopLevelAppearsAtItsPlaceWithItsPixels) {
  const Picture picture = Picture::Pattern(200, 150, 1);
  const Window window = ShowPicture(1, SurfaceKind::kTopLevel, {100, 80, 300, 230}, picture);
  // The attributes give a position relative to the parent. Without a window manager that is the
  // root, so x and y are the screen's, and the size is 300 - 100 by 230 - 80.
  const XWindowAttributes a = Attributes(window);
  EXPECT_EQ(a.x, 100);
  EXPECT_EQ(a.y, 80);
  EXPECT_EQ(a.width, 200);
  EXPECT_EQ(a.height, 150);
  // A border would lie between the window's corner and its contents and shift the pixels compared
  // below.
  EXPECT_EQ(a.border_width, 0);
  EXPECT_FALSE(a.override_redirect);
  EXPECT_TRUE(ScreenShows(picture, {0, 0, 200, 150}, {100, 80}));
}

TEST_P(SurfaceTest, TopLevelAsksForNoDecorationsAndNamesItsClass) {
  backend_->CreateSurface(SurfaceId(1), SurfaceKind::kTopLevel, {0, 0, 50, 40});
  const Window window = NewSurfaceWindow();
  const std::string hints = Property(observer_, window, "_MOTIF_WM_HINTS");
  // Five items of format 32 arrive as five longs. The size is asserted because the next lines read
  // the first and third of them straight from these bytes.
  ASSERT_EQ(hints.size(), 5 * sizeof(long));
  const auto* longs = reinterpret_cast<const long*>(hints.data());
  EXPECT_EQ(longs[0] & 2, 2);  // the decorations field is given
  EXPECT_EQ(longs[2], 0);      // and it is none
  // WM_CLASS is two strings, instance then class, each with its terminating null: 6 + 1 + 6 + 1 =
  // 14 bytes. The length is spelled out because the string would otherwise end at the first null.
  EXPECT_EQ(Property(observer_, window, "WM_CLASS"), std::string("guvkit\0Guvkit\0", 14));
}

TEST_P(SurfaceTest, PopupIsOverrideRedirect) {
  const Picture picture = Picture::Pattern(60, 90, 2);
  const Window window = ShowPicture(1, SurfaceKind::kPopup, {500, 400, 560, 490}, picture);
  // Override-redirect makes the server map and place the window without asking a window manager,
  // so hints about decorations have no reader and are left out.
  EXPECT_TRUE(Attributes(window).override_redirect);
  EXPECT_EQ(Property(observer_, window, "_MOTIF_WM_HINTS"), "");
  EXPECT_TRUE(ScreenShows(picture, {0, 0, 60, 90}, {500, 400}));
}

TEST_P(SurfaceTest, PartialPresentChangesOnlyTheDamage) {
  const Picture first = Picture::Pattern(120, 100, 1);
  ShowPicture(1, SurfaceKind::kTopLevel, {10, 20, 130, 120}, first);
  const Picture second = Picture::Pattern(120, 100, 2);
  // The damage is in the surface's own coordinates, 47 by 36 pixels here. With the surface at (10,
  // 20) its corner lands on the screen at (40, 45). The four strips checked afterwards make up the
  // rest of the 120 by 100 pixels, so a spill on one side names that side.
  const RECT damage{30, 25, 77, 61};
  backend_->Present(SurfaceId(1), ViewOf(second), damage);
  EXPECT_TRUE(ScreenShows(second, damage, {10 + 30, 20 + 25}));
  EXPECT_TRUE(ScreenShows(first, {0, 0, 120, 25}, {10, 20}));    // above
  EXPECT_TRUE(ScreenShows(first, {0, 61, 120, 100}, {10, 81}));  // below
  EXPECT_TRUE(ScreenShows(first, {0, 25, 30, 61}, {10, 45}));    // left
  EXPECT_TRUE(ScreenShows(first, {77, 25, 120, 61}, {87, 45}));  // right
}

TEST_P(SurfaceTest, DamageOutsideTheSurfaceIsClipped) {
  const Picture first = Picture::Pattern(40, 30, 1);
  ShowPicture(1, SurfaceKind::kTopLevel, {200, 200, 240, 230}, first);
  const Picture second = Picture::Pattern(40, 30, 3);
  // Clipped to the 40 by 30 surface, this leaves columns 0 to 40 and rows 20 to 30. The bottom ten
  // rows change and the twenty above keep the first picture. Unclipped, the copy would reach
  // outside the picture's pixels.
  backend_->Present(SurfaceId(1), ViewOf(second), {-10, 20, 100, 500});
  EXPECT_TRUE(ScreenShows(second, {0, 20, 40, 30}, {200, 220}));
  EXPECT_TRUE(ScreenShows(first, {0, 0, 40, 20}, {200, 200}));
}

TEST_P(SurfaceTest, MoveTakesThePixelsAlong) {
  const Picture picture = Picture::Pattern(90, 70, 4);
  const Window window = ShowPicture(1, SurfaceKind::kTopLevel, {50, 50, 140, 120}, picture);
  // The size stays 90 by 70, and no present follows, so the pixels seen at the new place are the
  // ones presented before the move.
  backend_->MoveSurface(SurfaceId(1), {700, 600, 790, 670});
  // The observer is a client of its own and can ask before the server has carried out the move,
  // hence the polling. The height and the pixels are only worth checking once this holds.
  ASSERT_TRUE(Eventually([&] { return Attributes(window).x == 700; }));
  EXPECT_EQ(Attributes(window).y, 600);
  EXPECT_TRUE(ScreenShows(picture, {0, 0, 90, 70}, {700, 600}));
}

TEST_P(SurfaceTest, ResizeKeepsTheOverlapAndShowsTheNextPresent) {
  const Picture small = Picture::Pattern(90, 70, 4);
  const Window window = ShowPicture(1, SurfaceKind::kTopLevel, {50, 50, 140, 120}, small);
  // The surface moves, grows from 90 to 130 columns and shrinks from 70 to 60 rows in one call.
  // What both sizes share is 90 by 60, and that much of the old picture must survive at the new
  // corner. The 40 new columns are left unchecked until the next present fills them.
  backend_->MoveSurface(SurfaceId(1), {60, 40, 60 + 130, 40 + 60});
  ASSERT_TRUE(Eventually([&] { return Attributes(window).width == 130; }));
  EXPECT_EQ(Attributes(window).height, 60);
  EXPECT_TRUE(ScreenShows(small, {0, 0, 90, 60}, {60, 40}));
  const Picture large = Picture::Pattern(130, 60, 5);
  backend_->Present(SurfaceId(1), ViewOf(large), {0, 0, 130, 60});
  EXPECT_TRUE(ScreenShows(large, {0, 0, 130, 60}, {60, 40}));
}

TEST_P(SurfaceTest, SizingStepByStepShowsEachPresent) {
  const Window window =
      ShowPicture(1, SurfaceKind::kTopLevel, {20, 20, 120, 100}, Picture::Pattern(100, 80, 1));
  // From 100 by 80 the sizes shrink, grow by a single pixel, grow further, and at the end get
  // narrower and taller at once (129 by 130 to 40 by 200). Buffers kept for an earlier size are
  // thus tried in both directions.
  const struct {
    int width, height;
  } steps[] = {{60, 50}, {61, 51}, {127, 90}, {129, 130}, {40, 200}};
  int seed = 2;
  for (const auto& step : steps) {
    SCOPED_TRACE(std::to_string(step.width) + " x " + std::to_string(step.height));
    backend_->MoveSurface(SurfaceId(1), {20, 20, 20 + step.width, 20 + step.height});
    // Width and height are compared in one reading, so the present below does not meet a window
    // still at the previous step's size.
    ASSERT_TRUE(Eventually([&] {
      const XWindowAttributes a = Attributes(window);
      return a.width == step.width && a.height == step.height;
    }));
    // A new seed for each step keeps pixels left over from the step before from passing as the new
    // picture.
    const Picture picture = Picture::Pattern(step.width, step.height, seed++);
    backend_->Present(SurfaceId(1), ViewOf(picture), {0, 0, step.width, step.height});
    EXPECT_TRUE(ScreenShows(picture, {0, 0, step.width, step.height}, {20, 20}));
  }
}

TEST_P(SurfaceTest, RaisedSurfaceIsInFrontAndUncoveredPixelsComeBack) {
  // The surfaces overlap in the screen square from (350, 350) to (400, 400). That is the lower
  // right quarter of `below` and the upper left quarter of `above`, so this one square tells which
  // of them is in front.
  const Picture below = Picture::Pattern(100, 100, 6);
  const Picture above = Picture::Pattern(100, 100, 7);
  ShowPicture(1, SurfaceKind::kTopLevel, {300, 300, 400, 400}, below);
  ShowPicture(2, SurfaceKind::kTopLevel, {350, 350, 450, 450}, above);
  EXPECT_TRUE(ScreenShows(above, {0, 0, 50, 50}, {350, 350}));
  // The list runs from front to back. It is set before the raise because the test plays the layer
  // here, and the backend orders the windows by what the layer says.
  SetStackingOrder({SurfaceId(1), SurfaceId(2)});
  backend_->RaiseSurface(SurfaceId(1));
  EXPECT_TRUE(Eventually([&] { return bool(ScreenShows(below, {50, 50, 100, 100}, {350, 350})); }));
  backend_->DestroySurface(SurfaceId(1));
  // The second surface is not presented again, so the part that was covered has to come back
  // without the program's help.
  EXPECT_TRUE(Eventually([&] { return bool(ScreenShows(above, {0, 0, 100, 100}, {350, 350})); }));
}

// Without a window manager: a topmost box stays in front of a window raised after it, and
// a window made later goes behind it, as the layer orders them.
TEST_P(SurfaceTest, ServerStacksTheSurfacesInTheLayersOrder) {
  const Picture text = Picture::Pattern(100, 100, 10);
  const Picture box = Picture::Pattern(60, 40, 11);
  const Window textWindow = ShowPicture(1, SurfaceKind::kTopLevel, {100, 100, 200, 200}, text);
  // The box comes first, which is in front, although it has no surface yet: its place must be
  // known by the time it is created.
  SetStackingOrder({SurfaceId(2), SurfaceId(1)});
  const Window boxWindow = ShowPicture(2, SurfaceKind::kTopLevel, {120, 120, 180, 160}, box);
  backend_->RaiseSurface(SurfaceId(1));  // a click on the text window activates it
  // SurfaceWindows lists bottom to top, the reverse of SetStackingOrder. The raised text window
  // stays below the box because the order still names surface 2 first.
  EXPECT_EQ(SurfaceWindows(), (std::vector<Window>{textWindow, boxWindow}));
  EXPECT_TRUE(ScreenShows(box, {0, 0, 60, 40}, {120, 120}));
  // The third surface is named between the two others before it exists. A newly created X window
  // starts on top of its siblings, so without this order it would cover the box.
  SetStackingOrder({SurfaceId(2), SurfaceId(3), SurfaceId(1)});
  const Window later = ShowPicture(3, SurfaceKind::kTopLevel, {110, 110, 210, 210}, text);
  EXPECT_EQ(SurfaceWindows(), (std::vector<Window>{textWindow, later, boxWindow}));
  EXPECT_TRUE(ScreenShows(box, {0, 0, 60, 40}, {120, 120}));
}

// A window manager started under the program carries out its raises (now requests to it)
// and its activations; once it has gone, the server does so again.
TEST_P(SurfaceTest, OrderAndFocusHoldWhileAWindowManagerComesAndGoes) {
  const Picture text = Picture::Pattern(100, 100, 13);
  const Picture box = Picture::Pattern(60, 40, 14);
  const Window textWindow = ShowPicture(1, SurfaceKind::kTopLevel, {100, 100, 200, 200}, text);
  SetStackingOrder({SurfaceId(2), SurfaceId(1)});
  const Window boxWindow = ShowPicture(2, SurfaceKind::kTopLevel, {120, 120, 180, 160}, box);
  const auto focus = [&] {
    Window window = 0;
    int revert = 0;
    XGetInputFocus(observer_, &window, &revert);
    return window;
  };
  {
    // The manager lives as long as this block. Its destructor ends the management at the closing
    // brace, and what follows runs against the bare server again.
    TinyWindowManager manager(xvfb_.Name());
    ASSERT_TRUE(manager.running());
    // The box was in front until now, so the text window reaching the top proves that this raise
    // was carried out.
    SetStackingOrder({SurfaceId(1), SurfaceId(2)});
    backend_->RaiseSurface(SurfaceId(1));
    backend_->FocusSurface(SurfaceId(1));
    // The last window of the list is the topmost. The raise passes through another client before
    // the server acts on it, so both order and focus are polled.
    EXPECT_TRUE(Eventually([&] { return SurfaceWindows().back() == textWindow; }));
    EXPECT_TRUE(Eventually([&] { return focus() == textWindow; }));
    SetStackingOrder({SurfaceId(2), SurfaceId(1)});
    backend_->RaiseSurface(SurfaceId(2));
    backend_->FocusSurface(SurfaceId(2));
    EXPECT_TRUE(Eventually([&] { return SurfaceWindows().back() == boxWindow; }));
    EXPECT_TRUE(Eventually([&] { return focus() == boxWindow; }));
    EXPECT_TRUE(ScreenShows(box, {0, 0, 60, 40}, {120, 120}));
    // Order and focus would come out the same had the server acted directly. The count shows that
    // requests did reach the manager.
    EXPECT_GT(manager.handled(), 0) << "the raises did not go through the window manager";
  }
  // The box was left in front and focused inside the block, so these calls have to change both
  // again for the checks to pass.
  SetStackingOrder({SurfaceId(1), SurfaceId(2)});
  backend_->RaiseSurface(SurfaceId(1));
  backend_->FocusSurface(SurfaceId(1));
  EXPECT_TRUE(Eventually([&] { return SurfaceWindows().back() == textWindow; }));
  EXPECT_TRUE(Eventually([&] { return focus() == textWindow; }));
}

// Without a window manager X focus would follow the pointer: the layer's activation decides,
// and a window manager is asked to activate the same window.
TEST_P(SurfaceTest, FocusedTopLevelsTakeTheKeyboardAndPopupsLeaveIt) {
  const Picture picture = Picture::Pattern(40, 40, 12);
  const Window first = ShowPicture(1, SurfaceKind::kTopLevel, {0, 0, 40, 40}, picture);
  const Window second = ShowPicture(2, SurfaceKind::kTopLevel, {50, 0, 90, 40}, picture);
  ShowPicture(3, SurfaceKind::kPopup, {100, 0, 140, 40}, picture);
  const auto focus = [&] {
    Window window = 0;
    int revert = 0;
    XGetInputFocus(observer_, &window, &revert);
    return window;
  };
  // What a window manager would hear: requests to activate, on the root.
  XSelectInput(observer_, DefaultRootWindow(observer_), SubstructureNotifyMask);
  // The selection must be in force at the server before the first FocusSurface, or its request
  // would go unseen. False keeps the events already queued.
  XSync(observer_, False);
  const Atom activate = XInternAtom(observer_, "_NET_ACTIVE_WINDOW", False);
  const auto askedFor = [&] {
    std::vector<Window> windows;
    XEvent e;
    // This takes only client messages off the queue. The map and configure notices that the same
    // event mask brings in stay there and are passed over.
    while (XCheckTypedEvent(observer_, ClientMessage, &e)) {
      // By the EWMH convention the first value names the source of the request, and 1 stands for
      // an ordinary application.
      if (e.xclient.message_type == activate && e.xclient.data.l[0] == 1)
        windows.push_back(e.xclient.window);
    }
    return windows;
  };
  const struct {
    int surface;
    Window focused;
    std::vector<Window> asked;
  } steps[] = {{1, first, {first}}, {2, second, {second}}, {3, second, {}}, {1, first, {first}}};
  for (const auto& step : steps) {
    SCOPED_TRACE("focused " + std::to_string(step.surface));
    backend_->FocusSurface(SurfaceId(step.surface));
    EXPECT_TRUE(Eventually([&] { return focus() == step.focused; }));
    // A request that came late would show up with the next step's.
    std::vector<Window> asked;
    // Reading removes the messages, so they are gathered in `asked` across the tries. Where no
    // request is expected the condition already holds after the first pass, and the loop does not
    // wait.
    Eventually([&] {
      XSync(observer_, False);
      for (Window w : askedFor()) asked.push_back(w);
      return asked.size() >= step.asked.size();
    });
    EXPECT_EQ(asked, step.asked);
  }
}

TEST_P(SurfaceTest, HiddenSurfaceIsUnmappedAndDestroyedOneIsGone) {
  const Picture picture = Picture::Pattern(30, 30, 8);
  const Window window = ShowPicture(1, SurfaceKind::kTopLevel, {0, 0, 30, 30}, picture);
  backend_->ShowSurface(SurfaceId(1), false);
  // Hiding only unmaps: the window still exists and can be asked for its attributes. After the
  // destroy such a request would be an X error, so the test looks at the list of windows instead.
  EXPECT_TRUE(Eventually([&] { return Attributes(window).map_state == IsUnmapped; }));
  backend_->DestroySurface(SurfaceId(1));
  EXPECT_TRUE(Eventually([&] { return SurfaceWindows().empty(); }));
}

TEST_P(SurfaceTest, TitleIsUtf8) {
  backend_->CreateSurface(SurfaceId(1), SurfaceKind::kTopLevel, {0, 0, 50, 40});
  const Window window = NewSurfaceWindow();
  // The title goes in as UTF-16 and is compared byte by byte as UTF-8: two characters of three
  // bytes, a space and a digit, 8 bytes in all. The window need not be shown for this.
  backend_->SetSurfaceTitle(SurfaceId(1), u"画像 1");
  EXPECT_TRUE(Eventually([&] { return Property(observer_, window, "_NET_WM_NAME") == "画像 1"; }));
}

TEST_P(SurfaceTest, CallsForUnknownSurfacesAreIgnored) {
  const Picture picture = Picture::Pattern(10, 10, 9);
  // No surface 5 was created. A call that made one on demand would leave a window behind for the
  // last check to find.
  backend_->MoveSurface(SurfaceId(5), {0, 0, 10, 10});
  backend_->Present(SurfaceId(5), ViewOf(picture), {0, 0, 10, 10});
  backend_->DestroySurface(SurfaceId(5));
  EXPECT_TRUE(SurfaceWindows().empty());
}

TEST_P(SurfaceTest, ScreenIsTheServersDefaultScreen) {
  EXPECT_EQ(backend_->ScreenSize().cx, 1280);
  EXPECT_EQ(backend_->ScreenSize().cy, 1024);
  EXPECT_EQ(backend_->ScreenDepth(), 32);  // bits per pixel of the 24-bit visual
  // Nobody has published a work area on this server, so the whole screen counts as one.
  EXPECT_EQ(backend_->WorkArea(), (RECT{0, 0, 1280, 1024}));
}

TEST_P(SurfaceTest, WorkAreaIsTheCurrentDesktopsWhenPublished) {
  Display* d = observer_;
  const Window root = DefaultRootWindow(d);
  // Each desktop takes four values: x, y, width and height. The second, 10, 20, 1000, 900, becomes
  // the rectangle {10, 20, 1010, 920}. The array is of long because Xlib reads format 32 data as
  // longs, whatever their size.
  const long areas[8] = {0, 0, 1280, 1000, 10, 20, 1000, 900};
  XChangeProperty(d, root, XInternAtom(d, "_NET_WORKAREA", False), XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(areas), 8);
  // A current desktop past the published ones falls back to the first.
  const struct {
    // With two desktops published only 0 and 1 are valid. The cases 2, -1 and 0x7FFFFFFF lie just
    // past the end, below zero, and so high that four times the number no longer fits in 32 bits.
    long current;
    RECT workArea;
  } cases[] = {{1, {10, 20, 1010, 920}},
               {0, {0, 0, 1280, 1000}},
               {2, {0, 0, 1280, 1000}},
               {-1, {0, 0, 1280, 1000}},
               {0x7FFFFFFF, {0, 0, 1280, 1000}}};
  for (const auto& c : cases) {
    XChangeProperty(d, root, XInternAtom(d, "_NET_CURRENT_DESKTOP", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&c.current), 1);
    // The backend reads the property through its own connection, so the change has to be at the
    // server before it is asked.
    XSync(d, False);
    EXPECT_EQ(backend_->WorkArea(), c.workArea) << "desktop " << c.current;
  }
}

TEST_P(SurfaceTest, ServerHasSharedMemoryAsAsked) {
  int major = 0, minor = 0, event = 0;
  // This asks the server itself. If both parameters got the same kind of server, the suite would
  // test one way of presenting twice.
  EXPECT_EQ(XQueryExtension(observer_, "MIT-SHM", &major, &event, &minor) == True, GetParam());
}

TEST_P(SurfaceTest, PixelsGoThroughSharedMemoryWhenTheServerHasIt) {
  // A 300 by 200 surface at four bytes a pixel needs 240000 bytes, so smaller segments are not
  // counted. The count from before the surface existed is subtracted to leave out what the process
  // already held.
  const int before = OwnSegmentsOfAtLeast(300 * 200 * 4);
  ShowPicture(1, SurfaceKind::kTopLevel, {0, 0, 300, 200}, Picture::Pattern(300, 200, 1));
  EXPECT_EQ(OwnSegmentsOfAtLeast(300 * 200 * 4) - before, GetParam() ? 1 : 0);
  backend_->DestroySurface(SurfaceId(1));
  // The segment goes once the server has detached too.
  EXPECT_TRUE(Eventually([&] { return OwnSegmentsOfAtLeast(300 * 200 * 4) == before; }));
}

// The names end up in the test names, as in Presenting/SurfaceTest.TitleIsUtf8/PutImage, so they
// must differ and consist of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Presenting, SurfaceTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "SharedMemory" : "PutImage"; });

TEST(X11Backend, NoDisplayGivesNoBackend) {
  // This test stands outside the fixture and needs no server. Failing to connect is reported by a
  // null pointer, which a caller has to check before using the backend.
  const ScopedEnvironment display("DISPLAY", "/nonexistent/socket:0");
  EXPECT_EQ(platform::CreateX11Backend(), nullptr);
}

}  // namespace
}  // namespace x11test
