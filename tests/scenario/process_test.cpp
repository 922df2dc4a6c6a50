// Script runners as separate processes: the instance limit across ten live programs with the
// reuse of freed numbers, and how long Exit takes with an idle and with a stubborn worker.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/png_picture.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A folder of its own for each test: its scripts, state files and instance locks.
fs::path FreshFolder(const std::string& name) {
  const fs::path folder = fs::path(SCENARIO_RUN_FOLDER) / name;
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

// Starts a runner's command line in `folder`, with the folder as its runtime directory and its
// error output in <name>.err there.
pid_t StartRunner(const std::vector<std::string>& command, const fs::path& folder,
                  const std::string& name) {
  ChildSetup setup{
      folder.string(), (folder / (name + ".err")).string(), {{"XDG_RUNTIME_DIR", folder.string()}}};
  // The runner ends with _Exit: a ThreadSanitizer report must end it at once to count,
  // unless the test run chose its own options.
  if (!std::getenv("TSAN_OPTIONS"))
    setup.environment.push_back({"TSAN_OPTIONS", "halt_on_error=1"});
  return StartChild(command, setup);
}

// Starts `runner` on `script` (written to <name>.script in `folder`). `timeout` is the runner's
// --timeout.
pid_t Spawn(const char* runner, const fs::path& folder, const std::string& name,
            const std::string& script, const char* timeout = "30") {
  const fs::path path = folder / (name + ".script");
  std::ofstream(path, std::ios::binary) << script;
  return StartRunner({runner, "--timeout", timeout, path.string()}, folder, name);
}

std::string ErrorOutput(const fs::path& folder, const std::string& name) {
  std::ifstream in(folder / (name + ".err"), std::ios::binary);
  std::stringstream errors;
  errors << in.rdbuf();
  return errors.str();
}

// A name for a test's folder made of its case's description.
std::string FolderName(std::string what) {
  std::replace(what.begin(), what.end(), ' ', '_');
  return what;
}

// The instance number a holder wrote into its state file, -1 if it never did.
int InstanceWritten(const fs::path& file) {
  const auto deadline = Clock::now() + std::chrono::seconds(30);
  while (Clock::now() < deadline) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    const std::string json = text.str();
    const std::size_t at = json.find("\"instance\":");
    if (!json.empty() && json.back() == '\n' && at != std::string::npos) {
      return std::atoi(json.c_str() + at + 11);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return -1;
}

// A program that stays up (until killed) after writing its state.
struct Holder {
  pid_t pid;
  int instance;
};

Holder StartHolder(const fs::path& folder, const std::string& name) {
  const pid_t pid = Spawn(COUNTING_SCRIPT_RUNNER, folder, name,
                          "settle\nstate " + name + ".json\nsleep 120000\n");
  return {pid, InstanceWritten(folder / (name + ".json"))};
}

TEST(InstanceLimitTest, TenRunTheEleventhIsRefusedAndFreedNumbersAreReused) {
  const fs::path folder = FreshFolder("instances");
  std::vector<Holder> holders;
  for (int i = 0; i < 10; ++i) {
    holders.push_back(StartHolder(folder, "holder" + std::to_string(i)));
    ASSERT_EQ(holders.back().instance, i);
  }
  const pid_t eleventh = Spawn(COUNTING_SCRIPT_RUNNER, folder, "eleventh",
                               "settle\n"
                               "expect-dialog \"Over instance limit!\" GUVKIT\n"
                               "expect-state mainWindow null\n"
                               "dialog-ok\n"
                               "expect-exit 1\n");
  EXPECT_EQ(WaitFor(eleventh), 0) << "the eleventh instance's script failed";
  // A script may begin with the box: the runner waits for it before the first line.
  const pid_t boxFirst = Spawn(COUNTING_SCRIPT_RUNNER, folder, "eleventh_box_first",
                               "expect-dialog \"Over instance limit!\" GUVKIT\n"
                               "dialog-ok\n"
                               "expect-exit 1\n");
  EXPECT_EQ(WaitFor(boxFirst), 0) << "the script that begins with the box failed";

  // With 0 ended and 1 to 9 running, the next start gets 0; then 0 and 3 ended: 0 again.
  Kill(holders[0].pid);
  Holder reuse = StartHolder(folder, "reuse");
  EXPECT_EQ(reuse.instance, 0);
  Kill(holders[3].pid);
  Kill(reuse.pid);
  Holder second = StartHolder(folder, "second");
  EXPECT_EQ(second.instance, 0);
  Holder third = StartHolder(folder, "third");
  EXPECT_EQ(third.instance, 3);
  for (std::size_t i = 1; i < holders.size(); ++i) {
    if (i != 3) Kill(holders[i].pid);
  }
  Kill(second.pid);
  Kill(third.pid);
}

// Wall-clock milliseconds, the clock file times are kept in.
double RealMs(const timespec& t) {
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// From the moment the script reaches Exit (it writes a state file just before) to the end of
// the process; reported, and bounded only generously. `before` runs first. The start is the
// state file's modification time, so a test process slow to notice the file cannot shorten
// what is measured.
double ExitMs(const char* runner, const std::string& name, const std::string& before, int* status) {
  const fs::path folder = FreshFolder(name);
  const fs::path marker = folder / "before_exit.json";
  const pid_t pid =
      Spawn(runner, folder, name, before + "state before_exit.json\nexit\nexpect-exit 0\n");
  *status = WaitFor(pid);
  timespec ended;
  clock_gettime(CLOCK_REALTIME, &ended);
  struct stat written;
  if (*status != 0 || stat(marker.c_str(), &written) != 0) return -1;
  return RealMs(ended) - RealMs(written.st_mtim);
}

TEST(ExitTimingTest, IdleWorkerEndsAtOnce) {
  int status = 0;
  const double ms = ExitMs(COUNTING_SCRIPT_RUNNER, "idle_exit", "settle\n", &status);
  EXPECT_EQ(status, 0);
  std::printf("Exit with an idle worker to the end of the process: %.1f ms\n", ms);
  RecordProperty("idle_exit_ms", std::to_string(ms));
  EXPECT_LT(ms, 1000.0) << "the exit waited for the 2000 ms bound";
}

TEST(ExitTimingTest, StubbornWorkerIsLeftAfterTwoSeconds) {
  int status = 0;
  const double ms = ExitMs(STUBBORN_SCRIPT_RUNNER, "stubborn_exit",
                           "settle\nstart\nsettle\nexpect-state running 1\n", &status);
  EXPECT_EQ(status, 0);
  std::printf("Exit with a worker that ignores it to the end of the process: %.1f ms\n", ms);
  RecordProperty("stubborn_exit_ms", std::to_string(ms));
  EXPECT_GE(ms, 2000.0);
  EXPECT_LT(ms, 10000.0);
}

// `save main` writes the Main Window's outer surface; the screenshot shows the same pixels
// where the window lies on the screen.
TEST(PictureTest, SavedWindowMatchesTheScreenshot) {
  const fs::path folder = FreshFolder("pictures");
  const pid_t pid = Spawn(COUNTING_SCRIPT_RUNNER, folder, "pictures",
                          "settle\nsave main main.png\nscreenshot screen.png\n");
  ASSERT_EQ(WaitFor(pid), 0);
  const Picture main = ReadPng(folder / "main.png");
  const Picture screen = ReadPng(folder / "screen.png");
  ASSERT_EQ(main.width, 248);
  ASSERT_EQ(main.height, 83);
  ASSERT_EQ(screen.width, 1920);
  ASSERT_EQ(screen.height, 1080);
  int differing = 0;
  for (int y = 0; y < main.height; ++y) {
    for (int x = 0; x < main.width; ++x) {
      const std::uint32_t onScreen = screen.pixels[(997 + y) * screen.width + 836 + x];
      differing += onScreen != main.pixels[y * main.width + x];
    }
  }
  EXPECT_EQ(differing, 0);
  EXPECT_NE(main.pixels[5 * main.width + 100], main.pixels[70 * main.width + 100])
      << "the caption and the client area look alike";
}

// The runner's exit statuses and its "line N: ..." messages.
struct StatusCase {
  const char* what;
  const char* runner;
  const char* timeout;
  std::string script;
  int status;
  std::string message;  // the start of its error output
};

void PrintTo(const StatusCase& c, std::ostream* os) {
  *os << c.what;
}

class RunnerStatusTest : public testing::TestWithParam<StatusCase> {};

TEST_P(RunnerStatusTest, EndsWithItsStatusAndSaysWhy) {
  const StatusCase& c = GetParam();
  const fs::path folder = FreshFolder(FolderName(std::string("status ") + c.what));
  EXPECT_EQ(WaitFor(Spawn(c.runner, folder, "case", c.script, c.timeout)), c.status);
  const std::string errors = ErrorOutput(folder, "case");
  EXPECT_EQ(errors.substr(0, c.message.size()), c.message) << errors;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RunnerStatusTest,
    testing::Values(
        StatusCase{"all lines ran", COUNTING_SCRIPT_RUNNER, "30", "settle\nstart\nsettle\n", 0, ""},
        StatusCase{"unknown command", COUNTING_SCRIPT_RUNNER, "30", "settle\n\nfrobnicate\n", 2,
                   "line 3: unknown command \"frobnicate\"\n"},
        StatusCase{"bad quoting", COUNTING_SCRIPT_RUNNER, "30", "type \"open\n", 2,
                   "line 1: unterminated quoted argument"},
        StatusCase{"unknown window", COUNTING_SCRIPT_RUNNER, "30", "settle\nclick nowhere 1 1\n", 2,
                   "line 2: unknown window name: \"nowhere\"\n"},
        StatusCase{"bad argument", COUNTING_SCRIPT_RUNNER, "30", "settle\nsleep soon\n", 2,
                   "line 2: sleep needs MS"},
        StatusCase{"failed expectation", COUNTING_SCRIPT_RUNNER, "30",
                   "settle\nexpect-state running 1\nstart\n", 1,
                   "line 2: running is 0, not \"1\"\n"},
        StatusCase{"no message box", COUNTING_SCRIPT_RUNNER, "30", "settle\ndialog-ok\n", 2,
                   "line 2: window not found: dialog"},
        StatusCase{"wrong exit code", COUNTING_SCRIPT_RUNNER, "30", "settle\nexit\nexpect-exit 3\n",
                   1, "line 3: the program ended with 0"},
        StatusCase{"settle timed out", BUSY_SCRIPT_RUNNER, "2", "settle\nstart\nsettle\n", 1,
                   "line 3: settle timed out: the worker did not rest (use wait-state)\n"},
        StatusCase{"never up", ENDLESS_SCRIPT_RUNNER, "1", "start\n", 1,
                   "before line 1: the program was not up within 1 s: the worker never came to "
                   "rest (UserSetup still runs)\n"},
        StatusCase{"covered window brought to the front", COVERING_SCRIPT_RUNNER, "30",
                   "start\nsettle\n\nexit\nexpect-exit 0\n", 0,
                   "line 4: main was covered by image 1 at (984, 1034); brought main to the "
                   "front\n"},
        StatusCase{"covered by a popup menu", COUNTING_SCRIPT_RUNNER, "30",
                   "click main 200 20 right\nsettle\nclick main 200 25\n", 1,
                   "line 3: main was covered by menu at (1040, 1069), which stays in front of "
                   "it\n"},
        // A busy worker never settles; wait-state looks at the state all the same, and sees
        // the status the worker shows only for a while.
        StatusCase{"wait-state while the worker is busy", PHASES_SCRIPT_RUNNER, "30",
                   "start\nwait-state status computing\n", 0, ""}));

// The box commands name what is there: a box that is open, a button by its place or title, a
// field by its item number.
INSTANTIATE_TEST_SUITE_P(
    Boxes, RunnerStatusTest,
    testing::Values(
        StatusCase{"button without a Button Box", COUNTING_SCRIPT_RUNNER, "30", "button #5\n", 2,
                   "line 1: window not found: buttonbox\n"},
        StatusCase{"field without an Input Box", COUNTING_SCRIPT_RUNNER, "30", "field 0 1\n", 2,
                   "line 1: window not found: inputbox\n"},
        StatusCase{"button by place and title", POLLED_SCRIPT_RUNNER, "30",
                   "button #25\nbutton poll\nsettle\nexpect-state buttonBox.presses.25 1\n", 0, ""},
        StatusCase{"button beyond the grid", POLLED_SCRIPT_RUNNER, "30", "button #26\n", 2,
                   "line 1: no Button Box button \"#26\"\n"},
        StatusCase{"button of no title", POLLED_SCRIPT_RUNNER, "30", "button \"no such\"\n", 2,
                   "line 1: no Button Box button \"no such\"\n"},
        StatusCase{"button without a name", POLLED_SCRIPT_RUNNER, "30", "button\n", 2,
                   "line 1: button needs one TITLE or #INDEX"},
        StatusCase{"field beyond the items", POLLED_SCRIPT_RUNNER, "30", "field 2 1\n", 2,
                   "line 1: no Input Box field 2\n"},
        StatusCase{"field without a value", POLLED_SCRIPT_RUNNER, "30", "field 0\n", 2,
                   "line 1: field needs an item number N and one VALUE"}));

// Words a script may hold that the runner must refuse (status 2) before they reach the
// program: numbers beyond the screen's coordinates, words after a command that takes none,
// files it cannot write. Messages quote what was read, escaped and cut.
constexpr const char* kBeyond = " lies beyond the screen's coordinates (-32768 to 32767)\n";

INSTANTIATE_TEST_SUITE_P(
    Refused, RunnerStatusTest,
    testing::Values(
        StatusCase{"click beyond", COUNTING_SCRIPT_RUNNER, "30", "click main 2147483647 0\n", 2,
                   std::string("line 1: client point (2147483647, 0)") + kBeyond},
        StatusCase{"wheel beyond", COUNTING_SCRIPT_RUNNER, "30", "wheel main 0 -2147483648 120\n",
                   2, std::string("line 1: client point (0, -2147483648)") + kBeyond},
        StatusCase{"wheel beyond its delta", COUNTING_SCRIPT_RUNNER, "30",
                   "wheel main 10 10 40000\n", 2,
                   "line 1: wheel: DELTA 40000 lies beyond -32768 to 32767\n"},
        StatusCase{"move beyond", COUNTING_SCRIPT_RUNNER, "30", "move main 2147483647 0\n", 2,
                   std::string("line 1: the end of a drag by (2147483647, 0)") + kBeyond},
        StatusCase{"move far", COUNTING_SCRIPT_RUNNER, "30", "move main 0 -100000\n", 2,
                   std::string("line 1: the end of a drag by (0, -100000)") + kBeyond},
        StatusCase{"resize far", COUNTING_SCRIPT_RUNNER, "30", "resize main right 100000 0\n", 2,
                   std::string("line 1: the end of a drag by (100000, 0)") + kBeyond},
        StatusCase{"menu-pick beyond", COUNTING_SCRIPT_RUNNER, "30",
                   "menu-pick main Paste at 2147483647 2147483647\n", 2,
                   std::string("line 1: client point (2147483647, 2147483647)") + kBeyond},
        StatusCase{"start with a word", COUNTING_SCRIPT_RUNNER, "30", "start now\n", 2,
                   "line 1: unexpected argument: \"now\"\n"},
        StatusCase{"stop with a word", COUNTING_SCRIPT_RUNNER, "30", "stop 1\n", 2,
                   "line 1: unexpected argument: \"1\"\n"},
        StatusCase{"exit with a word", COUNTING_SCRIPT_RUNNER, "30", "exit please\nexpect-exit 0\n",
                   2, "line 1: unexpected argument: \"please\"\n"},
        StatusCase{"state to a full disk", COUNTING_SCRIPT_RUNNER, "30", "state /dev/full\n", 2,
                   "line 1: cannot write \"/dev/full\": No space left on device\n"},
        StatusCase{"screenshot to a full disk", COUNTING_SCRIPT_RUNNER, "30",
                   "screenshot /dev/full\n", 2,
                   "line 1: cannot write \"/dev/full\": No space left on device\n"},
        StatusCase{"clipboard to a full disk", COUNTING_SCRIPT_RUNNER, "30",
                   "clipboard-set-text hello\nclipboard-get-text /dev/full\n", 2,
                   "line 2: cannot write \"/dev/full\": No space left on device\n"},
        StatusCase{"NUL in a command", COUNTING_SCRIPT_RUNNER, "30", std::string("fro\0b\n", 6), 2,
                   "line 1: unknown command \"fro\\x00b\"\n"},
        StatusCase{"invalid UTF-8", COUNTING_SCRIPT_RUNNER, "30", "\xff\xfe\xc3(ok\n", 2,
                   "line 1: unknown command \"\\xFF\\xFE\\xC3(ok\"\n"},
        StatusCase{"control characters", COUNTING_SCRIPT_RUNNER, "30",
                   "click \"a\\tb\x1b[2J\xc2\x9b\xc3\xa9\" 1 1\n", 2,
                   "line 1: unknown window name: \"a\\tb\\x1B[2J\\xC2\\x9B\xc3\xa9\"\n"},
        StatusCase{
            "a megabyte command", COUNTING_SCRIPT_RUNNER, "30", std::string(1 << 20, 'z') + "\n", 2,
            "line 1: unknown command \"" + std::string(64, 'z') + "...\" (1048576 bytes)\n"}));

// Command lines the runner refuses (status 2) before it starts the program, and what it says.
struct ArgumentCase {
  const char* what;
  std::vector<std::string> options;  // before the script
  bool scriptIsFolder;               // the test's folder given as the script
  int status;
  std::string message;  // the start of its error output
};

void PrintTo(const ArgumentCase& c, std::ostream* os) {
  *os << c.what;
}

class RunnerArgumentsTest : public testing::TestWithParam<ArgumentCase> {};

TEST_P(RunnerArgumentsTest, RefusesWhatItCannotRun) {
  const ArgumentCase& c = GetParam();
  const fs::path folder = FreshFolder(FolderName(std::string("arguments ") + c.what));
  const fs::path script = folder / "exit.script";
  std::ofstream(script) << "exit\nexpect-exit 0\n";
  std::vector<std::string> command{COUNTING_SCRIPT_RUNNER};
  command.insert(command.end(), c.options.begin(), c.options.end());
  command.push_back(c.scriptIsFolder ? folder.string() : script.string());
  EXPECT_EQ(WaitFor(StartRunner(command, folder, "case")), c.status);
  const std::string errors = ErrorOutput(folder, "case");
  EXPECT_EQ(errors.substr(0, c.message.size()), c.message) << errors;
}

constexpr const char* kTimeoutRange = ": needs SECONDS from 0.001 to 86400\n";
constexpr const char* kScreenRange = ": needs WxH, each from 1 to 32767\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, RunnerArgumentsTest,
    testing::Values(
        ArgumentCase{"timeout nan",
                     {"--timeout", "nan"},
                     false,
                     2,
                     std::string("--timeout \"nan\"") + kTimeoutRange},
        ArgumentCase{"timeout inf",
                     {"--timeout", "inf"},
                     false,
                     2,
                     std::string("--timeout \"inf\"") + kTimeoutRange},
        ArgumentCase{"timeout 1e10",
                     {"--timeout", "1e10"},
                     false,
                     2,
                     std::string("--timeout \"1e10\"") + kTimeoutRange},
        ArgumentCase{"timeout 0.0001",
                     {"--timeout", "0.0001"},
                     false,
                     2,
                     std::string("--timeout \"0.0001\"") + kTimeoutRange},
        ArgumentCase{"timeout 5s",
                     {"--timeout", "5s"},
                     false,
                     2,
                     std::string("--timeout \"5s\"") + kTimeoutRange},
        ArgumentCase{"screen with junk",
                     {"--screen", "100x100junk"},
                     false,
                     2,
                     std::string("--screen \"100x100junk\"") + kScreenRange},
        ArgumentCase{"screen beyond the coordinates",
                     {"--screen", "40000x40000"},
                     false,
                     2,
                     std::string("--screen \"40000x40000\"") + kScreenRange},
        ArgumentCase{"screen of int range",
                     {"--screen", "2147483647x2147483647"},
                     false,
                     2,
                     std::string("--screen \"2147483647x2147483647\"") + kScreenRange},
        ArgumentCase{"screen of nothing",
                     {"--screen", "0x100"},
                     false,
                     2,
                     std::string("--screen \"0x100\"") + kScreenRange},
        ArgumentCase{"a folder as the script", {}, true, 2, "cannot read \""},
        // The largest screen there is: its Main Window rests at the centre bottom, where Exit
        // is clicked on coordinates the pointer messages still carry.
        ArgumentCase{
            "largest screen", {"--screen", "32767x32767", "--timeout", "30"}, false, 0, ""}));

}  // namespace
