// The X server ended under a running program: it must say which display it lost, end with a
// failure code and leave its Text Window's log complete on disk.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "tests/support/child_process.h"
#include "tests/x11/program_on_x11.h"
#include "tests/x11/top_windows.h"
#include "tests/x11/xvfb.h"

namespace x11test {
namespace {

namespace fs = std::filesystem;

constexpr int kLines = 500;  // what display_loss_program.cpp prints

std::string Contents(const fs::path& file) {
  std::ostringstream text;
  text << std::ifstream(file, std::ios::binary).rdbuf();
  return text.str();
}

// The one log file the program wrote into its start folder.
fs::path LogFileIn(const fs::path& folder) {
  fs::path found;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    if (entry.path().extension() == ".LOG") found = entry.path();
  return found;
}

class DisplayLoss : public ProgramOnX11 {
 protected:
  void SetUp() override {
    StartProgram(GUVKIT_LOSS_PROGRAM, {{"GUVKIT_LOSS_NOTE", dir_.File("note")}}, "errors");
  }
};

TEST_F(DisplayLoss, TheProgramNamesTheDisplayFailsAndLeavesItsLogComplete) {
  const fs::path note = dir_.File("note"), errors = dir_.File("errors");
  const bool printed = Eventually([&] { return Contents(note) == "printed 500\n"; },
                                  std::chrono::seconds(30), std::chrono::milliseconds(20));
  EXPECT_TRUE(printed) << "the program did not print its lines";

  // The test's own connection goes first: Xlib would end the test on its broken connection.
  XCloseDisplay(display_);
  display_ = nullptr;
  server_.Stop();
  EXPECT_EQ(WaitFor(std::exchange(pid_, -1), std::chrono::seconds(20)), 1);
  const std::string message = Contents(errors);
  EXPECT_NE(message.find("guvkit-x11-loss: the connection to the X server of display " +
                         server_.Name() + " was lost"),
            std::string::npos)
      << message;
  std::string expected;
  for (int i = 0; i < kLines; ++i) expected += "line " + std::to_string(i) + "\r\n";
  const fs::path log = LogFileIn(dir_.File(""));
  ASSERT_FALSE(log.empty()) << "no log file";
  const std::string written = Contents(log);
  EXPECT_TRUE(written == expected)
      << "the log holds " << written.size() << " of " << expected.size() << " bytes";
}

}  // namespace
}  // namespace x11test
