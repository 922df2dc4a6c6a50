// Real Text Windows on the headless backend for the tests: the window class, typing through the
// input path, and pictures of what a window should show, drawn with the same font.
#pragma once

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/types.h"
#include "tests/support/client_picture.h"
#include "tests/support/file_bytes.h"
#include "tests/support/picture.h"
#include "textwindow/text_window.h"

namespace textwindow_test {

// One text run of an expected picture.
struct TextRun {
  int x;
  int y;
  std::u16string text;
  int textColour = 0xFFFFFF;
  int backColour = 0;
};
// A black client area with the runs drawn in the OEM fixed font.
Picture Expected(int width, int height, const std::vector<TextRun>& runs);

// Empty when equal, else where the first difference is and how many pixels differ.
std::string Difference(const Picture& actual, const Picture& expected);

// Presses and releases keys through the input path; each unit of `text` is one key that types
// it (Enter for '\r', Backspace for '\b', Tab for '\t').
void Type(const std::u16string& text);
// Runs `typist` on a new thread once a line input runs (typing before that is not collected).
std::thread TypeDuringInput(std::function<void()> typist);
// A key without text (VK_UP, ...), optionally with Ctrl held.
void Press(int vk, bool ctrl = false);

// The ANSI (CP932) form of a text, for GUV_Printf.
std::string Ansi(const std::u16string& text);

// A headless backend and the Text Window class; each test opens Text Window 0 of 400 x 300 at
// the top left of the screen, owned by the test's thread, and every window is closed after.
class TextWindowTest : public testing::Test {
 public:
  // Also makes a fresh start-up directory for log files (StartDirectoryPath).
  static void SetUpTestSuite();

 protected:
  void SetUp() override;
  void TearDown() override;

  const TextWindowSlot& Slot(int index = 0) const { return TextWindowTable[index]; }
  platform::HWND Window(int index = 0) const { return TextWindowTable[index].window; }

 private:
  // Ends a line input that still waits after 20 s, so that a key that never arrives fails the
  // test instead of hanging it.
  void StartWatchdog();
  void StopWatchdog();
  std::thread watchdog_;
  std::mutex watchdogLock_;
  std::condition_variable watchdogStop_;
  bool stopped_ = false;
  bool fired_ = false;
};

}  // namespace textwindow_test
