// A whole program started in a directory whose name CP932 cannot hold: its log lands in that
// directory, never in the sibling whose name is the code page's '?' form of it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/file_bytes.h"

namespace {

namespace fs = std::filesystem;

struct StartCase {
  const char* what;
  std::string directory;  // its bytes on disk
  std::string sibling;    // a directory beside it named as the code page would show it; "" none
};

void PrintTo(const StartCase& c, std::ostream* os) {
  *os << c.what;
}

std::vector<std::string> FilesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  return names;
}

class StartDirectoryTest : public testing::TestWithParam<StartCase> {};

// The hello example opens Text Window 0 in UserSetup and prints its line on each Start.
TEST_P(StartDirectoryTest, LogLandsInTheStartDirectoryItself) {
  const StartCase& c = GetParam();
  const fs::path run = fs::path(START_DIRECTORY_RUN_FOLDER) / c.what;
  fs::remove_all(run);
  const fs::path start = run / c.directory;
  fs::create_directories(start);
  if (!c.sibling.empty()) fs::create_directories(run / c.sibling);
  const fs::path script = run / "log.script";
  std::ofstream(script) << "settle\n"
                           "menu-pick text 0 \"Start Log\"\n"
                           "settle\n"
                           "start\n"
                           "settle\n"
                           "expect-dialog \"Hello from run 1 of UserMain!\" Pause\n"
                           "dialog-ok\n"
                           "settle\n"
                           "exit\n"
                           "expect-exit 0\n";
  // The instance locks go to the run folder, so that the start-up directory holds only the log.
  const ChildSetup setup{
      start.string(), (run / "log.err").string(), {{"XDG_RUNTIME_DIR", run.string()}}};
  ASSERT_EQ(WaitFor(StartChild({HELLO_SCRIPT_RUNNER, "--timeout", "30", script.string()}, setup)),
            0)
      << FileBytes(run / "log.err");
  EXPECT_EQ(FilesIn(start), std::vector<std::string>{"GUVKIT00.LOG"});
  EXPECT_EQ(FileBytes(start / "GUVKIT00.LOG"), "Hello from run 1 of UserMain!\r\n");
  if (!c.sibling.empty()) {
    EXPECT_EQ(FilesIn(run / c.sibling), std::vector<std::string>{});
  }
}

INSTANTIATE_TEST_SUITE_P(Names, StartDirectoryTest,
                         testing::Values(StartCase{"ascii", "plain", ""},
                                         StartCase{"japanese", "\xe6\xbc\xa2\xe5\xad\x97", ""},
                                         StartCase{"accent", "caf\xc3\xa9", "caf?"},
                                         StartCase{"emoji", "\xf0\x9f\x98\x80", "?"},
                                         StartCase{"not_utf8", "caf\xe9", "caf?"}),
                         [](const testing::TestParamInfo<StartCase>& info) {
                           return std::string(info.param.what);
                         });

}  // namespace
