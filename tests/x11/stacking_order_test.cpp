// The issue a person meets without a window manager: a click on a Text Window must not put
// it over a "Pause" box on the screen, since the program still treats the box as in front.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/x11/program_on_x11.h"
#include "tests/x11/top_windows.h"
#include "tests/x11/xvfb.h"

namespace x11test {
namespace {

constexpr auto kLimit = std::chrono::seconds(20);
constexpr auto kInterval = std::chrono::milliseconds(20);

Window FocusOf(Display* d) {
  Window focus = 0;
  int revert = 0;
  XGetInputFocus(d, &focus, &revert);
  return focus;
}

class StackingOrder : public ProgramOnX11 {
 protected:
  void SetUp() override { StartProgram(GUVKIT_STACKING_PROGRAM); }
};

TEST_F(StackingOrder, AClickedTextWindowStaysBehindTheTopmostBox) {
  Display* d = display_;

  ASSERT_TRUE(WindowWithin("TextWindow 0").has_value());
  ASSERT_TRUE(WindowWithin("GUVKIT").has_value());
  ASSERT_TRUE(RunXdotool("key s"));  // Start, on the active Main Window
  const std::optional<Area> box = WindowWithin("Pause");
  ASSERT_TRUE(box.has_value());
  // Where the Text Window has settled by now.
  const std::optional<Area> text = MappedWindow(d, "TextWindow 0");
  ASSERT_TRUE(text.has_value());
  // The box lies over the Text Window; the click goes to a part of it the box leaves free.
  ASSERT_GT(box->x, text->x + 20);
  ASSERT_LT(box->y + box->height, text->y + text->height - 20);
  // The box's text: its caption turns to the inactive colour when the Text Window is activated
  // and its button loses the focus.
  const Area client{box->x, box->y + box->height * 3 / 10, box->width, box->height / 5};
  std::vector<std::uint32_t> shown, earlier;
  ASSERT_TRUE(Eventually(
      [&] {
        // Drawn once it stays the same and is not all black.
        earlier =
            std::exchange(shown, RootPixels(d, client.x, client.y, client.width, client.height));
        return shown == earlier && std::count(shown.begin(), shown.end(), 0u) < std::ssize(shown);
      },
      kLimit, std::chrono::milliseconds(100)));

  ASSERT_TRUE(RunXdotool("mousemove " + std::to_string(text->x + 10) + " " +
                         std::to_string(text->y + text->height - 10) + " click 1"));
  EXPECT_TRUE(Eventually([&] { return FocusOf(d) == text->window; }, kLimit, kInterval))
      << "the click did not activate the Text Window";
  const std::vector<Window> stack = MappedStack(d);
  const auto at = [&](Window w) {
    return std::find(stack.begin(), stack.end(), w) - stack.begin();
  };
  EXPECT_GT(at(box->window), at(text->window)) << "the box went behind the Text Window";
  EXPECT_TRUE(RootPixels(d, client.x, client.y, client.width, client.height) == shown)
      << "the box's text is no longer seen whole";
}

}  // namespace
}  // namespace x11test
