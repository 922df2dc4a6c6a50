// The properties a window manager reads from the surfaces' windows, read back as it would.
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tests/x11/recorded_input.h"
#include "tests/x11/x11_fixture.h"

namespace x11test {
namespace {

using platform::SurfaceKind;
using platform::SurfaceRole;

// Creates surfaces in given roles and reads their properties back through the observer's
// connection. The readers return an empty result for a property that is absent or in another
// format, so a case can expect absence by an empty list.
class WindowManagerHintsTest : public X11Test {
 protected:
  Window Create(int n, SurfaceKind kind, const SurfaceRole& role) {
    // The role is set before the surface is created, so that it can be found while the window is
    // being made. Surface 2, for one, covers {20, 20, 80, 60}.
    SetSurfaceRole(SurfaceId(n), role);
    backend_->CreateSurface(SurfaceId(n), kind, {10 * n, 10 * n, 10 * n + 60, 10 * n + 40});
    return NewSurfaceWindow();
  }

  // The sizes an _NET_WM_ICON holds, each checked to come with its whole picture.
  std::vector<long> IconSizes(Window window) {
    // The default limit of 64 items would cut the icons off. Sizes 16, 32 and 48 take 258 + 1026 +
    // 2306 = 3590 items.
    const std::vector<long> icon = Longs(window, "_NET_WM_ICON", 1 << 16);
    std::vector<long> sizes;
    for (std::size_t at = 0; at + 2 <= icon.size();) {
      const long w = icon[at], h = icon[at + 1];
      // Each picture is its width, its height and then one item a pixel, so `at` goes from 0 to
      // 258, 1284 and 3590. A picture that is not square or runs past the end gives {-1}, which no
      // case expects.
      at += 2 + static_cast<std::size_t>(w * h);
      if (w != h || at > icon.size()) return {-1};
      sizes.push_back(w);
    }
    return sizes;
  }

  std::vector<long> Longs(Window window, const char* name, long most = 64) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    std::vector<long> values;
    if (XGetWindowProperty(observer_, window, XInternAtom(observer_, name, False), 0, most, False,
                           AnyPropertyType, &type, &format, &count, &remaining, &data) == Success &&
        format == 32 && data != nullptr) {
      // Format 32 data comes as an array of C longs, so `count` is the number of longs to copy.
      const auto* longs = reinterpret_cast<const long*>(data);
      values.assign(longs, longs + count);
    }
    if (data != nullptr) XFree(data);
    return values;
  }

  // Atoms are returned as longs to compare directly with what Longs reads, order included.
  std::vector<long> AtomsNamed(const std::vector<const char*>& names) {
    std::vector<long> atoms;
    for (const char* name : names)
      atoms.push_back(static_cast<long>(XInternAtom(observer_, name, False)));
    return atoms;
  }

  // WM_NAME decoded from whichever text encoding it was written in, and its type's name.
  std::string WmName(Window window, std::string* encoding) {
    XTextProperty text{};
    std::string name;
    // Without a WM_NAME `encoding` is left as it was.
    if (XGetWMName(observer_, window, &text) == 0) return name;
    char* typeName = XGetAtomName(observer_, text.encoding);
    *encoding = typeName;
    XFree(typeName);
    char** list = nullptr;
    int count = 0;
    // The conversion returns a negative number on errors and a positive one for characters it
    // could not convert, so the latter still yield a name.
    if (Xutf8TextPropertyToTextList(observer_, &text, &list, &count) >= Success && count == 1)
      name = list[0];
    if (list != nullptr) XFreeStringList(list);
    XFree(text.value);
    return name;
  }

  // The type is asked for by name: for a property of another type the server sends no data, and
  // the result is empty.
  std::string Utf8Property(Window window, const char* name) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    std::string bytes;
    if (XGetWindowProperty(observer_, window, XInternAtom(observer_, name, False), 0, 1024, False,
                           XInternAtom(observer_, "UTF8_STRING", False), &type, &format, &count,
                           &remaining, &data) == Success &&
        format == 8 && data != nullptr)
      bytes.assign(reinterpret_cast<const char*>(data), count);
    if (data != nullptr) XFree(data);
    return bytes;
  }
};

TEST_F(WindowManagerHintsTest, RolesGiveTypeOwnerProtocolsAndState) {
  const Window main = Create(1, SurfaceKind::kTopLevel, {});
  const Window image = Create(2, SurfaceKind::kTopLevel,
                              {.owner = SurfaceId(1), .dialog = false, .takesClose = true});
  const Window box =
      Create(3, SurfaceKind::kTopLevel,
             {.owner = nullptr, .dialog = true, .takesClose = true, .topmost = true});
  const Window menu = Create(4, SurfaceKind::kPopup, {.owner = SurfaceId(2)});
  const struct {
    const char* name;
    Window window;
    const char* type;
    Window owner;
    std::vector<const char*> protocols;
    std::vector<const char*> state;
    // XdndAware holds the drag and drop protocol version a window accepts. The popup has none and
    // so is no drop target.
    std::vector<long> xdndAware;
    std::vector<long> iconSizes;  // only windows with a task bar entry have an icon
  } cases[] = {
      {"main", main, "_NET_WM_WINDOW_TYPE_NORMAL", 0, {}, {}, {5}, {16, 32, 48}},
      {"owned",
       image,
       "_NET_WM_WINDOW_TYPE_NORMAL",
       main,
       {"WM_DELETE_WINDOW"},
       {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"},
       {5},
       {}},
      {"topmost dialog",
       box,
       "_NET_WM_WINDOW_TYPE_DIALOG",
       0,
       {"WM_DELETE_WINDOW"},
       {"_NET_WM_STATE_ABOVE"},
       {5},
       {16, 32, 48}},
      {"popup", menu, "_NET_WM_WINDOW_TYPE_POPUP_MENU", image, {}, {}, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Longs(c.window, "_NET_WM_WINDOW_TYPE"), AtomsNamed({c.type}));
    // This stays 0 for a window without an owner, as the cases expect.
    Window owner = 0;
    XGetTransientForHint(observer_, c.window, &owner);
    EXPECT_EQ(owner, c.owner);
    EXPECT_EQ(Longs(c.window, "WM_PROTOCOLS"), AtomsNamed(c.protocols));
    EXPECT_EQ(Longs(c.window, "_NET_WM_STATE"), AtomsNamed(c.state));
    EXPECT_EQ(Longs(c.window, "XdndAware"), c.xdndAware);
    EXPECT_EQ(IconSizes(c.window), c.iconSizes);
    // The backend runs inside the test, so the windows carry this process's id.
    EXPECT_EQ(Longs(c.window, "_NET_WM_PID"), std::vector<long>{getpid()});
    XClassHint hint{};
    // The strings are read and freed below, so a missing hint has to end the test here.
    ASSERT_NE(XGetClassHint(observer_, c.window, &hint), 0);
    EXPECT_STREQ(hint.res_name, "guvkit");
    EXPECT_STREQ(hint.res_class, "Guvkit");
    XFree(hint.res_name);
    XFree(hint.res_class);
  }
}

TEST_F(WindowManagerHintsTest, TitlesAndRetitlesReachBothNames) {
  const Window window = Create(1, SurfaceKind::kTopLevel, {});
  // The é fits Latin-1 and the Japanese characters do not, which decides the type of WM_NAME. The
  // last case follows a COMPOUND_TEXT title, so the type has to change back along with the text.
  const struct {
    std::u16string title;
    std::string utf8;
    const char* encoding;  // of WM_NAME: Latin-1 where it holds the title
  } cases[] = {
      {u"Pause", "Pause", "STRING"},
      {u"Café 1", "Café 1", "STRING"},
      {u"画像 1 - ステレオ", "画像 1 - ステレオ", "COMPOUND_TEXT"},
      {u"", "", "STRING"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.utf8);
    backend_->SetSurfaceTitle(SurfaceId(1), c.title);
    // The backend's connection may send the properties' changes in more than one flush (its
    // event thread flushes what is queued), so each is waited for.
    std::string encoding;
    EXPECT_TRUE(Eventually([&] { return Utf8Property(window, "_NET_WM_NAME") == c.utf8; }));
    EXPECT_TRUE(Eventually([&] { return Utf8Property(window, "_NET_WM_ICON_NAME") == c.utf8; }));
    // Each try also stores the type it found, so `encoding` belongs to the name that matched and
    // is compared only afterwards.
    EXPECT_TRUE(Eventually([&] { return WmName(window, &encoding) == c.utf8; }));
    EXPECT_EQ(encoding, c.encoding);
  }
}

}  // namespace
}  // namespace x11test
