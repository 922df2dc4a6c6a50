// Saves that fail, through the whole program: on a full tmpfs and beyond the file size limit
// (`ulimit -f`, which the program lives through), each path that writes a file leaves the older
// file byte for byte as it was, leaves no temporary file, and says so where its user looks:
// the Image Window's message box, cap's line in the Text Window, the runner's status 2.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cctype>

#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/failing_disk.h"
#include "tests/support/file_bytes.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr char kOlder[] = "the older file, which no failed save may touch\n";

enum class Disk { kFull, kSizeLimit };

void PrintTo(Disk disk, std::ostream* os) {
  *os << (disk == Disk::kFull ? "full tmpfs" : "file size limit");
}

struct SaveCase {
  const char* what;
  const char* target;  // the older file on the failing disk
  // Its lines; @TARGET@ is the older file's path, @SAMPLE@ the sample pair, @REASON@ the error.
  std::string script;
  std::string error;    // the start of the runner's error output ("" for none)
  std::string logLine;  // what the Text Window's log holds ("" for no log)
};

void PrintTo(const SaveCase& c, std::ostream* os) {
  *os << c.what;
}

std::string Filled(std::string text, const std::string& target, const std::string& reason) {
  for (const auto& [key, value] : {std::pair<std::string, std::string>{"@TARGET@", target},
                                   {"@SAMPLE@", SAMPLE_PAIR},
                                   {"@REASON@", reason}}) {
    for (std::size_t at; (at = text.find(key)) != std::string::npos;)
      text.replace(at, key.size(), value);
  }
  return text;
}

// Takes every byte the tmpfs has left.
void FillUp(const SmallTmpfs& disk) {
  std::ofstream filler(disk.File("filler"), std::ios::binary);
  const std::string block(4096, 'f');
  while (filler.write(block.data(), block.size())) {
  }
}

// The log file of Text Window 0, whatever instance number the program had.
std::string TextWindowLog(const std::string& folder) {
  for (const std::string& name : FolderEntries(folder)) {
    if (name.starts_with("GUVKIT") && name.ends_with("0.LOG"))
      return FileBytes(folder + "/" + name);
  }
  return "";
}

class FailedSaves : public testing::TestWithParam<std::tuple<Disk, SaveCase>> {};

TEST_P(FailedSaves, KeepTheOlderFileAndSaySo) {
  const auto& [diskKind, c] = GetParam();
  SmallTmpfs tmpfs(256 << 10);
  ScratchFolder scratch;
  std::string diskFolder;
  if (diskKind == Disk::kFull) {
    if (!tmpfs.Mounted()) GTEST_SKIP() << tmpfs.Why();
    diskFolder = tmpfs.Folder();
  } else {
    diskFolder = scratch.File("disk");
    fs::create_directory(diskFolder);
  }
  const std::string target = diskFolder + "/" + c.target;
  std::ofstream(target, std::ios::binary) << kOlder;
  if (diskKind == Disk::kFull) FillUp(tmpfs);
  const std::vector<std::string> diskBefore = FolderEntries(diskFolder);
  const std::string reason = diskKind == Disk::kFull ? "No space left on device" : "File too large";

  // The program runs in a folder of its own, off the failing disk, so that its log can say
  // what failed; cap's relative file is a link to the older file there.
  const std::string home = scratch.File("home");
  fs::create_directory(home);
  fs::create_symlink(diskFolder + "/lenti_test.png", home + "/lenti_test.png");
  const std::string script = home + "/case.script";
  std::ofstream(script, std::ios::binary) << Filled(c.script, target, reason);
  const ChildSetup setup{home, home + "/errors", {{"XDG_RUNTIME_DIR", home}}};
  pid_t runner = -1;
  {
    // Below every picture, above the log's few lines.
    std::optional<FileSizeLimit> limit;
    if (diskKind == Disk::kSizeLimit) limit.emplace(512);
    runner = StartChild({GUVKIT_SCRIPT_RUNNER, "--timeout", "60", script}, setup);
  }
  const int status = WaitFor(runner);
  const std::string errors = FileBytes(home + "/errors");
  const std::string expected = Filled(c.error, target, reason);
  EXPECT_EQ(status, expected.empty() ? 0 : 2) << errors;
  EXPECT_EQ(errors.substr(0, expected.size()), expected) << errors;
  EXPECT_TRUE(FileBytes(target) == kOlder) << "the older file changed";
  EXPECT_EQ(FolderEntries(diskFolder), diskBefore) << "a temporary file was left";
  if (!c.logLine.empty()) {
    EXPECT_NE(TextWindowLog(home).find(Filled(c.logLine, target, reason)), std::string::npos)
        << TextWindowLog(home);
  }
}

const std::string kDropped = "drop main @SAMPLE@\nsettle\n";
const std::string kCannotWrite = "cannot write \"@TARGET@\": @REASON@\n";

INSTANTIATE_TEST_SUITE_P(
    EveryPath, FailedSaves,
    testing::Combine(
        testing::Values(Disk::kFull, Disk::kSizeLimit),
        testing::Values(
            SaveCase{"cap", "lenti_test.png",
                     kDropped +
                         "start\nsettle\nmenu-pick text 0 \"Start Log\"\nsettle\nbutton cap\n"
                         "settle\nwait-state buttonBox.presses.7 0\nsettle\n",
                     "", "lenti_test.png not saved: @REASON@\r\n"},
            SaveCase{"Save as", "keep.bmp",
                     kDropped +
                         "menu-pick image 0 \"Save as\"\nsettle\ndialog-file @TARGET@\nsettle\n"
                         "key Enter\nsettle\n"
                         "expect-dialog \"Cannot save keep.bmp: @REASON@\" Pause\n"
                         "dialog-ok\nsettle\n",
                     "", ""},
            SaveCase{"save-slot", "slot.png", kDropped + "save-slot 0 @TARGET@\n",
                     "line 3: " + kCannotWrite, ""},
            SaveCase{"save", "main.png", "settle\nsave main @TARGET@\n", "line 2: " + kCannotWrite,
                     ""},
            SaveCase{"screenshot", "screen.png", "settle\nscreenshot @TARGET@\n",
                     "line 2: " + kCannotWrite, ""},
            SaveCase{"state", "state.json", "settle\nstate @TARGET@\n", "line 2: " + kCannotWrite,
                     ""},
            SaveCase{"clipboard-get-text", "text.txt",
                     "clipboard-set-text \"" + std::string(2000, 't') +
                         "\"\nclipboard-get-text @TARGET@\n",
                     "line 2: " + kCannotWrite, ""},
            SaveCase{"clipboard-get-dib", "block.dib",
                     "clipboard-set-image @SAMPLE@\nclipboard-get-dib @TARGET@\n",
                     "line 2: " + kCannotWrite, ""},
            SaveCase{"clipboard-get-image", "clipboard.png",
                     "clipboard-set-image @SAMPLE@\nclipboard-get-image @TARGET@\n",
                     "line 2: " + kCannotWrite, ""})),
    [](const testing::TestParamInfo<std::tuple<Disk, SaveCase>>& info) {
      std::string name = std::get<0>(info.param) == Disk::kFull ? "FullDisk_" : "SizeLimit_";
      for (const char* c = std::get<1>(info.param).what; *c; ++c) {
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
      }
      return name;
    });

}  // namespace
