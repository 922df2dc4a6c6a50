// Keys a person types after a click on a real X server go to the window the click was on, as
// the program's threads have it: before any Start, X and Esc on the lenticular program's Main
// Window end the program and leave its Input Box alone; a click into a field of a program that
// computes 200 ms between two looks at its queue, and typing at once, change that field only.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/x11/program_on_x11.h"
#include "tests/x11/top_windows.h"
#include "tests/x11/xvfb.h"

namespace x11test {
namespace {

constexpr int kFrame = 4, kCaption = 23;

bool HasFocus(Display* d, Window window) {
  Window focus = 0;
  int revert = 0;
  XGetInputFocus(d, &focus, &revert);
  return focus == window;
}

// The Main Window's status line, below its menu bar.
Point OnStatusLine(const Area& main) {
  return {main.x + main.width / 2, main.y + main.height - 12};
}

class LenticularKeysOnX11 : public ProgramOnX11, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override { StartProgram(GUVKIT_GUI); }
};

// The lenticular program's Input Box: labels of 80 pixels, fields 8 right of them and 4 below
// their row's top; the Width field first. Its first character is what typing over the field's
// selected text would change.
TEST_P(LenticularKeysOnX11, TheKeyOnTheMainWindowEndsTheProgramBeforeAnyStart) {
  const std::optional<Area> main = WindowWithin("GUVKIT");
  const std::optional<Area> input = WindowWithin("InputBox");
  ASSERT_TRUE(main && input);
  ASSERT_TRUE(ClickAt(OnStatusLine(*main)));
  ASSERT_TRUE(Eventually([&] { return HasFocus(display_, main->window); }, std::chrono::seconds(20),
                         std::chrono::milliseconds(10)))
      << "the click gives the Main Window the focus";
  const Point width = {input->x + kFrame + 80 + 8, input->y + kFrame + kCaption + 4};
  const auto firstCharacter = [&] { return RootPixels(display_, width.x + 2, width.y + 2, 7, 16); };
  const std::vector<std::uint32_t> before = firstCharacter();
  ASSERT_GT(std::set<std::uint32_t>(before.begin(), before.end()).size(), 1u)
      << "the Width field shows its first character there";

  ASSERT_TRUE(RunXdotool(std::string("key ") + GetParam()));
  // Until the program has gone, its Input Box still shows the width it had.
  int status = -1;
  const bool ended = Eventually(
      [&] {
        EXPECT_TRUE(!MappedWindow(display_, "InputBox") || firstCharacter() == before ||
                    firstCharacter().empty())
            << "the key went into the Input Box";
        int raw = 0;
        if (waitpid(pid_, &raw, WNOHANG) != pid_) return false;
        status = ExitStatusOf(raw);
        return true;
      },
      std::chrono::seconds(20), std::chrono::milliseconds(10));
  ASSERT_TRUE(ended) << "the key on the Main Window ends the program";
  pid_ = -1;
  EXPECT_EQ(status, 0);
}

INSTANTIATE_TEST_SUITE_P(XAndEsc, LenticularKeysOnX11, ::testing::Values("x", "Escape"));

// boxes_program.cpp paced: an Input Box of two fields of 120 pixels after labels of 80.
class PacedBoxesOnX11 : public ProgramOnX11 {
 protected:
  void SetUp() override {
    log_ = dir_.File("polls.log");
    StartProgram(GUVKIT_BOXES_PROGRAM, {{"GUVKIT_BOXES_LOG", log_}, {"GUVKIT_BOXES_PACED", "1"}});
  }
  std::string LogText() const {
    std::ostringstream text;
    text << std::ifstream(log_).rdbuf();
    return text.str();
  }
  ::testing::AssertionResult LogsWithin(const std::string& line) const {
    const auto logged = [&] {
      std::istringstream in(LogText());
      for (std::string read; std::getline(in, read);)
        if (read == line) return true;
      return false;
    };
    if (Eventually(logged, std::chrono::seconds(20), std::chrono::milliseconds(20)))
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "no \"" << line << "\" in the log:\n" << LogText();
  }
  std::string log_;
};

TEST_F(PacedBoxesOnX11, AClickIntoTheSecondFieldAndTypingAtOnceChangeThatFieldOnly) {
  ASSERT_TRUE(LogsWithin("setup"));
  const std::optional<Area> main = WindowWithin("GUVKIT");
  const std::optional<Area> input = WindowWithin("InputBox");
  ASSERT_TRUE(main && input);
  ASSERT_TRUE(ClickAt(OnStatusLine(*main)));
  ASSERT_TRUE(Eventually([&] { return HasFocus(display_, main->window); }, std::chrono::seconds(20),
                         std::chrono::milliseconds(10)));
  ASSERT_TRUE(RunXdotool("key s"));
  ASSERT_TRUE(LogsWithin("running"));
  // The click lands right of the field's text, so the digits follow its "0"; the keys come
  // while the program computes, before it has taken the click.
  const Point second = {input->x + kFrame + 80 + 8 + 100, input->y + kFrame + kCaption + 28 + 16};
  ASSERT_TRUE(RunXdotool("mousemove " + std::to_string(second.x) + " " + std::to_string(second.y) +
                         " click 1 type 77"));
  ASSERT_TRUE(RunXdotool("key Tab"));
  EXPECT_TRUE(LogsWithin("field 1 77"));
  EXPECT_EQ(LogText().find("field 0 "), std::string::npos) << "the first field keeps its value:\n"
                                                           << LogText();
}

}  // namespace
}  // namespace x11test
