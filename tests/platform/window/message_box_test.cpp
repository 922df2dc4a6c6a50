// Message boxes: what they show and how they are answered.
#include <gtest/gtest.h>

#include <future>

#include "platform/dialog/message_box.h"
#include "platform/window/input.h"
#include "platform/window/inspect.h"
#include "tests/support/eventually.h"
#include "window_thread.h"

namespace platform {
namespace {

using testing::Settle;
using testing::WindowThread;

// Puts up message boxes on a window thread and answers them with simulated clicks and keys. Show
// runs the blocking MessageBox call through std::async and returns once the box can be seen; its
// future gives the button id after the box is answered. The lambda keeps a reference to thread, so
// the WindowThread has to outlive the future.
std::future<int> Show(WindowThread& thread, UINT type) {
  auto result = std::async(std::launch::async, [&thread, type] {
    return thread.Run(
        [type] { return MessageBox(nullptr, u"Over instance limit!", u"GUVKIT", type); });
  });
  inspect::MessageBoxInfo box;
  EXPECT_TRUE(Eventually([&] { return inspect::FrontMessageBox(&box); }))
      << "no message box came up";
  Settle();
  return result;
}

TEST(MessageBox, ShowsTextAndCaptionAndAnswersOk) {
  WindowThread thread;
  auto result = Show(thread, MB_OK | MB_ICONERROR);
  inspect::MessageBoxInfo box;
  ASSERT_TRUE(inspect::FrontMessageBox(&box));
  EXPECT_EQ(box.caption, u"GUVKIT");
  EXPECT_EQ(box.text, u"Over instance limit!");
  ASSERT_EQ(box.buttons.size(), 1u);
  EXPECT_EQ(box.buttons[0].first, IDOK);
  RECT r = box.buttons[0].second;
  int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
  input::PointerMoved(x, y);
  input::ButtonChanged(input::Button::kLeft, true, x, y);
  input::ButtonChanged(input::Button::kLeft, false, x, y);
  EXPECT_EQ(result.get(), IDOK);
  EXPECT_FALSE(inspect::FrontMessageBox(&box));
}

// The boxes share one thread, so get() has to see each one closed before the next Show; a box
// still open would be taken for the new one. Esc picks the only button of MB_OK and counts as No
// for MB_YESNO.
TEST(MessageBox, KeysAnswerIt) {
  WindowThread thread;
  for (auto [type, vk, expected] :
       {std::tuple{MB_OK, VK_RETURN, IDOK}, std::tuple{MB_OK, VK_ESCAPE, IDOK},
        std::tuple{MB_OKCANCEL, VK_ESCAPE, IDCANCEL}, std::tuple{MB_YESNO, VK_RETURN, IDYES},
        std::tuple{MB_YESNO, VK_ESCAPE, IDNO}}) {
    auto result = Show(thread, type);
    input::KeyChanged(vk, true);
    input::KeyChanged(vk, false);
    EXPECT_EQ(result.get(), expected);
  }
}

}  // namespace
}  // namespace platform
