// The open dialog on a real X server, used with the pointer and the keys as a person uses it:
// xdotool double-clicks entries, types a path and presses Enter, or presses Esc; the user program
// (file_dialog_program.cpp) logs what the dialog gave it.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <unistd.h>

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

// Where the dialog's list sits in its client area (460 x 369), and its rows' height: the
// pointer is put on the list so that the keys go to the dialog.
constexpr int kClientWidth = 460, kClientHeight = 369, kListLeft = 10, kListTop = 33, kRow = 16;

struct Area {
  int x = 0, y = 0, width = 0, height = 0;
};

// The mapped top-level window of that size, if any; without a window manager its position
// is the screen's.
bool FindWindowOfSize(Display* d, int width, int height, Area* found) {
  Window root, parent, *children = nullptr;
  unsigned count = 0;
  bool any = false;
  if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count)) return false;
  for (unsigned i = 0; i < count && !any; ++i) {
    XWindowAttributes a;
    if (XGetWindowAttributes(d, children[i], &a) && a.map_state == IsViewable && a.width >= width &&
        a.width <= width + 16 && a.height > height && a.height <= height + 40) {
      *found = {a.x, a.y, a.width, a.height};
      any = true;
    }
  }
  if (children) XFree(children);
  return any;
}

class FileDialogOnX11 : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!server_.Start(true)) GTEST_SKIP() << "Xvfb could not be started";
    char pattern[] = "/tmp/guvkit-x11-dialog-XXXXXX";
    const char* dir = mkdtemp(pattern);
    ASSERT_NE(dir, nullptr);
    dir_ = fs::canonical(dir);
    // The listed folder is one of its own: the runtime folder and the log would be entries too.
    files_ = dir_ / "files";
    fs::create_directories(files_ / "sub");
    std::ofstream(files_ / "sub" / "picked.png") << "x";
    log_ = (dir_ / "dialog.log").string();
    ChildSetup setup;
    setup.environment = {{"XDG_RUNTIME_DIR", dir_.string()},
                         {"GUVKIT_DIALOG_LOG", log_},
                         {"GUVKIT_DIALOG_FOLDER", files_.string()}};
    display_ = OpenObserver(server_.Name());
    ASSERT_NE(display_, nullptr);
    pid_ = StartChild({GUVKIT_DIALOG_PROGRAM}, setup);
    ASSERT_GT(pid_, 0);
  }
  void TearDown() override {
    if (display_) XCloseDisplay(display_);
    if (pid_ > 0) Kill(pid_);
    fs::remove_all(dir_);
  }

  bool Logs(const std::string& line) {
    return Eventually(
        [&] {
          std::ifstream in(log_);
          for (std::string read; std::getline(in, read);)
            if (read == line) return true;
          return false;
        },
        std::chrono::seconds(20), std::chrono::milliseconds(20));
  }

  // Starts the user program with S on the Main Window and waits for its dialog.
  bool OpenDialog() {
    if (!RunXdotool("mousemove 100 100 click 1 key s")) return false;
    const bool shown = Eventually(
        [&] { return FindWindowOfSize(display_, kClientWidth, kClientHeight, &dialog_); },
        std::chrono::seconds(20), std::chrono::milliseconds(20));
    if (!shown) return false;
    const int frame = (dialog_.width - kClientWidth) / 2;
    client_ = {dialog_.x + frame, dialog_.y + dialog_.height - frame - kClientHeight, kClientWidth,
               kClientHeight};
    return true;
  }

  std::string AtRow(int row) const {
    return std::to_string(client_.x + kListLeft + 40) + " " +
           std::to_string(client_.y + kListTop + 2 + row * kRow + kRow / 2);
  }

  Xvfb server_;
  Display* display_ = nullptr;
  pid_t pid_ = -1;
  fs::path dir_;
  fs::path files_;
  std::string log_;
  Area dialog_, client_;
};

TEST_F(FileDialogOnX11, ATypedPathAndEnterChooseTheFile) {
  ASSERT_TRUE(Logs("setup"));
  ASSERT_TRUE(OpenDialog());
  ASSERT_TRUE(RunXdotool("mousemove " + AtRow(0) + " type --delay 30 sub/picked.png"));
  ASSERT_TRUE(RunXdotool("key Return"));
  EXPECT_TRUE(Logs("chose " + (files_ / "sub" / "picked.png").string()));
}

// The folder lists "..", "sub/"; "sub" lists "..", "picked.png".
TEST_F(FileDialogOnX11, DoubleClicksEnterAFolderAndChooseAFile) {
  ASSERT_TRUE(Logs("setup"));
  ASSERT_TRUE(OpenDialog());
  ASSERT_TRUE(RunXdotool("mousemove " + AtRow(1) + " click --repeat 2 --delay 80 1"));
  ASSERT_TRUE(RunXdotool("mousemove " + AtRow(1) + " click --repeat 2 --delay 80 1"));
  EXPECT_TRUE(Logs("chose " + (files_ / "sub" / "picked.png").string()));
}

TEST_F(FileDialogOnX11, EscapeCancels) {
  ASSERT_TRUE(Logs("setup"));
  ASSERT_TRUE(OpenDialog());
  ASSERT_TRUE(RunXdotool("mousemove " + AtRow(0) + " key Escape"));
  EXPECT_TRUE(Logs("cancelled"));
}

}  // namespace
}  // namespace x11test
