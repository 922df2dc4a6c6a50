// Queues: order of retrieval, WM_QUIT, cross-thread SendMessage and key translation.
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "platform/window/input.h"
#include "platform/window/window.h"
#include "window_thread.h"

namespace platform {
namespace {

using testing::Settle;
using testing::TestClass;
using testing::WindowThread;

// Checks message queues on the test's own thread, with messages posted to no window, and on a
// WindowThread whose windows run RecordingProc. That procedure logs chosen messages in gSeen and a
// matching value at the same index of gSeenParams. Tests that send input clear both lists first,
// call Settle so that the input is handled, and then read the lists through Run on the owner
// thread.
constexpr UINT kAsk = WM_USER + 1;
constexpr UINT kAnswer = WM_USER + 2;

// Has to be set before kAsk is sent, since RecordingProc sends kAnswer to it.
HWND gPeer = nullptr;
std::vector<UINT> gSeen;  // messages seen by RecordingProc, on its thread
std::vector<WPARAM> gSeenParams;

LRESULT RecordingProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_KEYDOWN || m == WM_CHAR || m == WM_LBUTTONDOWN || m >= WM_USER) {
    gSeen.push_back(m);
    // For a button press the stored value is not wParam but whether Ctrl was down: GetKeyState is
    // negative while a key is held.
    gSeenParams.push_back(m == WM_LBUTTONDOWN ? (GetKeyState(VK_CONTROL) < 0 ? 1 : 0) : w);
  }
  if (m == kAsk) return SendMessage(gPeer, kAnswer, w, 0) + 1;  // a send back while the asker waits
  if (m == kAnswer) return static_cast<LRESULT>(w) * 10;
  return DefWindowProc(h, m, w, l);
}

HWND MakeWindow(const WCHAR* name, int x = 100, int y = 100) {
  return CreateWindowEx(0, TestClass(name, RecordingProc), u"", WS_VISIBLE | WS_CAPTION, x, y, 200,
                        150, nullptr, nullptr, nullptr, nullptr);
}

TEST(Messaging, PostedMessagesComeInOrderAndQuitLast) {
  PostMessage(nullptr, WM_USER + 10, 1, 0);
  // PostQuitMessage only marks the queue, and WM_QUIT is given out when no posted message is left,
  // so the message posted after it still comes out before it.
  PostQuitMessage(7);
  PostMessage(nullptr, WM_USER + 11, 2, 0);
  MSG msg;
  ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(msg.message, WM_USER + 10u);
  ASSERT_TRUE(GetMessage(&msg, nullptr, 0, 0));
  EXPECT_EQ(msg.message, WM_USER + 10u);
  ASSERT_TRUE(GetMessage(&msg, nullptr, 0, 0));
  EXPECT_EQ(msg.message, WM_USER + 11u);
  EXPECT_FALSE(GetMessage(&msg, nullptr, 0, 0));
  EXPECT_EQ(msg.wParam, 7u);
  // The quit is handed out once; GetMessage has consumed it, which also leaves the queue empty for
  // later tests on this thread.
  EXPECT_FALSE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
}

// A filter's bounds are both within it: from five posted messages the three of the range come
// out in order, the two beside it stay.
TEST(Messaging, AFilterTakesItsBoundsAndNothingBeside) {
  for (UINT m = WM_USER + 20; m <= WM_USER + 24; ++m) PostMessage(nullptr, m, 0, 0);
  MSG msg;
  std::vector<UINT> taken;
  while (PeekMessage(&msg, nullptr, WM_USER + 21, WM_USER + 23, PM_REMOVE))
    taken.push_back(msg.message);
  EXPECT_EQ(taken, (std::vector<UINT>{WM_USER + 21, WM_USER + 22, WM_USER + 23}));
  std::vector<UINT> left;
  while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) left.push_back(msg.message);
  EXPECT_EQ(left, (std::vector<UINT>{WM_USER + 20, WM_USER + 24}));
}

TEST(Messaging, SendAcrossThreadsServesSendsBackWhileWaiting) {
  WindowThread other;
  HWND remote = other.Run([] { return MakeWindow(u"send_remote"); });
  // This window belongs to the test thread, so kAnswer can run only if the blocked SendMessage
  // serves incoming sends; otherwise both threads would wait for each other. The reply is 4 * 10 +
  // 1 = 41.
  gPeer = MakeWindow(u"send_local");
  // The remote procedure sends back to us while we are blocked in SendMessage.
  EXPECT_EQ(SendMessage(remote, kAsk, 4, 0), 41);
  other.Run([&] { return DestroyWindow(remote); });
  DestroyWindow(gPeer);
}

TEST(Messaging, SendToAThreadThatEndedReturnsZero) {
  HWND orphan;
  {
    WindowThread other;
    orphan = other.Run([] { return MakeWindow(u"send_orphan"); });
  }
  // A live window would answer 3 * 10 = 30, so 0 shows that no procedure ran.
  EXPECT_EQ(SendMessage(orphan, kAnswer, 3, 0), 0);
}

TEST(Messaging, TypedCharactersArriveRightAfterTheirKey) {
  WindowThread other;
  HWND w = other.Run([] { return MakeWindow(u"keys", 300, 300); });
  other.Run([&] {
    gSeen.clear();
    gSeenParams.clear();
    return SetForegroundWindow(w);
  });
  Settle();
  for (auto [vk, text] : {std::pair{'1', u"1"}, std::pair{'2', u"2"}}) {
    input::KeyChanged(vk, true, text);
    input::KeyChanged(vk, false);
  }
  input::KeyChanged(VK_BACK, true, u"\b");
  input::KeyChanged(VK_BACK, false);
  Settle();
  std::vector<UINT> seen = other.Run([] { return gSeen; });
  std::vector<WPARAM> params = other.Run([] { return gSeenParams; });
  std::vector<UINT> expected{WM_KEYDOWN, WM_CHAR, WM_KEYDOWN, WM_CHAR, WM_KEYDOWN, WM_CHAR};
  EXPECT_EQ(seen, expected);
  // The digits' virtual-key codes equal their character codes, as VK_BACK equals the backspace
  // character, so each pair here looks alike; the message list above tells key from character.
  std::vector<WPARAM> expectedParams{'1', u'1', '2', u'2', VK_BACK, u'\b'};
  EXPECT_EQ(params, expectedParams);
  other.Run([&] { return DestroyWindow(w); });
}

TEST(Messaging, KeyStateFollowsTheMessagesNotTheKeyboard) {
  WindowThread other;
  HWND w = other.Run([] { return MakeWindow(u"keystate", 500, 500); });
  other.Run([&] {
    gSeen.clear();
    gSeenParams.clear();
    return 0;
  });
  RECT c;
  GetWindowRect(w, &c);
  // Everything is queued before the owner thread looks: each message carries its own state.
  input::KeyChanged(VK_CONTROL, true);
  input::ButtonChanged(input::Button::kLeft, true, c.left + 50, c.top + 80);
  input::ButtonChanged(input::Button::kLeft, false, c.left + 50, c.top + 80);
  input::KeyChanged(VK_CONTROL, false);
  input::ButtonChanged(input::Button::kLeft, true, c.left + 50, c.top + 80);
  input::ButtonChanged(input::Button::kLeft, false, c.left + 50, c.top + 80);
  Settle();
  std::vector<WPARAM> params = other.Run([] { return gSeenParams; });
  std::vector<UINT> seen = other.Run([] { return gSeen; });
  std::vector<WPARAM> ctrlAtClicks;
  for (std::size_t i = 0; i < seen.size(); ++i)
    if (seen[i] == WM_LBUTTONDOWN) ctrlAtClicks.push_back(params[i]);
  // Ctrl is up by the end of the input, so reading the keyboard itself at handling time could give
  // 0 for both clicks.
  EXPECT_EQ(ctrlAtClicks, (std::vector<WPARAM>{1, 0}));
  other.Run([&] { return DestroyWindow(w); });
}

}  // namespace
}  // namespace platform
