// The X server ended under a running program: it must say which display it lost, end with a
// failure code and leave its Text Window's log complete on disk.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/child_process.h"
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

TEST(DisplayLoss, TheProgramNamesTheDisplayFailsAndLeavesItsLogComplete) {
  Xvfb server;
  if (!server.Start(true)) GTEST_SKIP() << "Xvfb could not be started";
  char pattern[] = "/tmp/guvkit-x11-loss-XXXXXX";
  const char* made = mkdtemp(pattern);
  ASSERT_NE(made, nullptr);
  const fs::path dir = fs::canonical(made);
  const fs::path note = dir / "note", errors = dir / "errors";
  ChildSetup setup;
  setup.folder = dir.string();
  setup.errors = errors.string();
  setup.environment = {{"XDG_RUNTIME_DIR", dir.string()}, {"GUVKIT_LOSS_NOTE", note.string()}};
  const pid_t pid = StartChild({GUVKIT_LOSS_PROGRAM}, setup);
  ASSERT_GT(pid, 0);
  const bool printed = Eventually([&] { return Contents(note) == "printed 500\n"; },
                                  std::chrono::seconds(30), std::chrono::milliseconds(20));
  EXPECT_TRUE(printed) << "the program did not print its lines";

  server.Stop();
  EXPECT_EQ(WaitFor(pid, std::chrono::seconds(20)), 1);
  const std::string message = Contents(errors);
  EXPECT_NE(message.find("guvkit-x11-loss: the connection to the X server of display " +
                         server.Name() + " was lost"),
            std::string::npos)
      << message;
  std::string expected;
  for (int i = 0; i < kLines; ++i) expected += "line " + std::to_string(i) + "\r\n";
  const fs::path log = LogFileIn(dir);
  ASSERT_FALSE(log.empty()) << "no log file";
  const std::string written = Contents(log);
  EXPECT_TRUE(written == expected)
      << "the log holds " << written.size() << " of " << expected.size() << " bytes";
  fs::remove_all(dir);
}

}  // namespace
}  // namespace x11test
