// The pointer over a surface shows the arrow the layer's classes ask for, not the cross a
// bare server shows over its root window.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/cursorfont.h>
#include <X11/extensions/Xfixes.h>

#include <string>
#include <vector>

#include "tests/x11/x11_fixture.h"

namespace x11test {
namespace {

// Two looks are equal only if size, hotspot and all pixels agree; the pictures are compared
// because the cursors belong to different clients.
struct CursorLook {
  int width = 0, height = 0, xhot = 0, yhot = 0;
  std::vector<unsigned long> pixels;
  bool operator==(const CursorLook&) const = default;
};

class CursorTest : public X11Test {
 protected:
  // What the pointer looks like after moving it to (x, y).
  CursorLook LookAt(int x, int y, const CursorLook* awaited = nullptr) {
    RunXdotool("mousemove " + std::to_string(x) + " " + std::to_string(y));
    CursorLook look;
    // Without an awaited look the first one read is returned. With one, reading repeats until it
    // matches or time runs out, and the last look is returned so that the caller's comparison
    // reports the difference.
    Eventually([&] {
      look = Current();
      return awaited == nullptr || look == *awaited;
    });
    return look;
  }

  CursorLook Current() {
    CursorLook look;
    XFixesCursorImage* image = XFixesGetCursorImage(observer_);
    // A failed read gives an empty 0 x 0 look, which differs from any real cursor.
    if (image == nullptr) return look;
    look = {
        image->width, image->height, image->xhot, image->yhot,
        std::vector<unsigned long>(image->pixels, image->pixels + image->width * image->height)};
    // The pixels lie in the same allocation as the image, so they are copied out before this call.
    XFree(image);
    return look;
  }
};

TEST_F(CursorTest, SurfacesShowTheArrow) {
  int event = 0, error = 0;
  if (!XFixesQueryExtension(observer_, &event, &error)) GTEST_SKIP() << "no XFIXES to look with";
  // A reference window with the standard arrow: (550, 550) lies inside its 500 to 600 square,
  // (900, 900) on the bare root.
  const Window own =
      XCreateSimpleWindow(observer_, DefaultRootWindow(observer_), 500, 500, 100, 100, 0, 0, 0);
  const Cursor arrow = XCreateFontCursor(observer_, XC_left_ptr);
  XDefineCursor(observer_, own, arrow);
  XMapWindow(observer_, own);
  XSync(observer_, False);
  const CursorLook root = LookAt(900, 900);
  const CursorLook expected = LookAt(550, 550);
  // If both looked alike, the checks below would pass even for a surface that set no cursor.
  ASSERT_NE(expected, root) << "the arrow and the root's cursor cannot be told apart";

  backend_->CreateSurface(SurfaceId(1), platform::SurfaceKind::kTopLevel, {100, 100, 300, 300});
  backend_->ShowSurface(SurfaceId(1), true);
  // The pointer may only be tested once the window is viewable; until then it would still be over
  // the root.
  ASSERT_TRUE(Eventually([&] { return Attributes(NewSurfaceWindow()).map_state == IsViewable; }));
  EXPECT_EQ(LookAt(150, 150, &expected), expected);
  backend_->CreateSurface(SurfaceId(2), platform::SurfaceKind::kPopup, {700, 100, 800, 200});
  backend_->ShowSurface(SurfaceId(2), true);
  ASSERT_TRUE(Eventually([&] { return Attributes(NewSurfaceWindow()).map_state == IsViewable; }));
  // The popup is checked separately, at a point outside both the first surface and the reference
  // window.
  EXPECT_EQ(LookAt(750, 150, &expected), expected);
  XDestroyWindow(observer_, own);
  XFreeCursor(observer_, arrow);
}

}  // namespace
}  // namespace x11test
