// A whole program on an Xvfb of its own, for the tests that drive it with xdotool.
#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/scratch_folder.h"
#include "tests/x11/top_windows.h"
#include "tests/x11/xvfb.h"

namespace x11test {

class ProgramOnX11 : public ::testing::Test {
 protected:
  // Starts Xvfb and `program` in a scratch folder, which is also its XDG_RUNTIME_DIR, with
  // `environment` added; skips the test when no Xvfb can start. `errors`, when given, names
  // the file in the folder that gets the program's error output. With `windowManager_` set
  // the window manager runs first (its home is the folder): the test is skipped when it cannot
  // start, and the program starts once it has announced itself on the root. The server's
  // screen is `screen_`, with `resources_` as its X resources (as xrdb leaves them); a desktop
  // scale of the tests' own environment does not reach the program.
  void StartProgram(const std::string& program,
                    const std::vector<std::pair<std::string, std::string>>& environment = {},
                    const std::string& errors = "");
  void TearDown() override;

  // The mapped top-level window whose name begins with `prefix`, waited for within `limit`.
  std::optional<Area> WindowWithin(const std::string& prefix,
                                   std::chrono::seconds limit = std::chrono::seconds(20));
  // The pointer goes first: without a window manager the keys go where it is.
  static bool ClickAt(Point p);

  Xvfb server_;
  std::string screen_ = Xvfb::kScreen;
  std::string resources_;
  Display* display_ = nullptr;
  std::string windowManager_;  // the path of a window manager's program, or empty
  pid_t windowManagerPid_ = -1;
  pid_t pid_ = -1;
  ScratchFolder dir_;
};

}  // namespace x11test
