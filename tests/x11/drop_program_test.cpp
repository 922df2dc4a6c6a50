// Files dragged in from another program onto a whole program on Xvfb: the test's own XDND
// source drops onto a window that accepts files, which receives them as WM_DROPFILES, onto
// one that does not, which refuses the drag before the drop, and a picture onto the Main
// Window, which opens it in an Image Window.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "tests/support/dib_file.h"
#include "tests/x11/program_on_x11.h"
#include "tests/x11/top_windows.h"
#include "tests/x11/xdnd_source.h"
#include "tests/x11/xvfb.h"

namespace x11test {
namespace {

constexpr auto kLimit = std::chrono::seconds(20);
constexpr auto kInterval = std::chrono::milliseconds(20);

class DropOnX11 : public ProgramOnX11 {
 protected:
  void SetUp() override {
    log_ = dir_.File("drops.log");
    StartProgram(GUVKIT_DROP_PROGRAM, {{"GUVKIT_DROP_LOG", log_}});
  }

  std::string Logged() const {
    std::ostringstream text;
    text << std::ifstream(log_).rdbuf();
    return text.str();
  }

  std::string log_;
};

TEST_F(DropOnX11, AWindowThatTakesFilesGetsThemAndOneThatDoesNotRefuses) {
  const std::optional<Area> takes = WindowWithin("Takes files");
  const std::optional<Area> refuses = WindowWithin("Refuses files");
  ASSERT_TRUE(takes && refuses);
  XdndSource source(server_.Name());
  ASSERT_TRUE(source.valid());
  const std::string list = "file:///tmp/left%20eye.png\r\nfile://localhost/tmp/right.bmp\r\n";

  const DragOutcome refused =
      source.Drag(refuses->window, refuses->x + 150, refuses->y + 100, {kUriList}, list);
  EXPECT_TRUE(refused.statusSeen);
  EXPECT_FALSE(refused.accepted);
  EXPECT_FALSE(refused.listAsked);
  EXPECT_TRUE(refused.finished && !refused.taken);

  const DragOutcome taken =
      source.Drag(takes->window, takes->x + 150, takes->y + 100, {kUriList}, list);
  EXPECT_TRUE(taken.accepted);
  EXPECT_TRUE(taken.taken);
  // The one drop taken is the first line; nothing reached the refusing window before it.
  EXPECT_TRUE(Eventually([&] { return !Logged().empty(); }, kLimit, kInterval));
  const std::string line = Logged();
  EXPECT_EQ(line.rfind("Takes files ", 0), 0u) << line;
  const std::string files = " /tmp/left eye.png|/tmp/right.bmp\n";
  EXPECT_TRUE(line.size() > files.size() &&
              line.compare(line.size() - files.size(), files.size(), files) == 0)
      << line;
}

}  // namespace
}  // namespace x11test

namespace x11test {
namespace {

TEST_F(DropOnX11, APictureDroppedOnTheMainWindowOpens) {
  const std::optional<Area> main = WindowWithin("GUVKIT");
  ASSERT_TRUE(main.has_value());
  // A 4 x 2 picture of 24 bits, each row 12 bytes.
  const codec_test::Dib dib{40, 4, 2, 24, 0, {}, {}, codec_test::Bytes(24, 0x80)};
  const codec_test::Bytes bytes = dib.File();
  std::ofstream(dir_.File("stereo pair.bmp"), std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  XdndSource source(server_.Name());
  ASSERT_TRUE(source.valid());
  const std::string list = "file://" + dir_.File("stereo%20pair.bmp") + "\r\n";
  const int x = main->x + main->width / 2, y = main->y + main->height - 12;
  // The Main Window takes files once it has dropped into its place; until then drags leave.
  EXPECT_TRUE(
      Eventually([&] { return source.Drag(main->window, x, y, {kUriList}, list, false).accepted; },
                 kLimit, kInterval));
  const DragOutcome outcome = source.Drag(main->window, x, y, {kUriList}, list);
  EXPECT_TRUE(outcome.accepted);
  EXPECT_TRUE(outcome.taken);
  EXPECT_TRUE(WindowWithin("000 stereo pair.bmp").has_value())
      << "no Image Window for the dropped picture";
}

}  // namespace
}  // namespace x11test
