// A whole program of the tests' own on an Xvfb of the test's own, started in a fresh folder
// that is also its runtime folder, with a connection of the test's to look at the screen.
#pragma once

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/scratch_folder.h"
#include "tests/x11/xvfb.h"

namespace x11test {

class ProgramOnXvfb : public ::testing::Test {
 protected:
  // Starts the server and `program`; the test is skipped when no server starts. Each of
  // `files` is an environment variable and the name of a file in the folder it is to name;
  // `errors`, when given, names the file in the folder that gets the program's error output.
  void Launch(const std::string& program,
              const std::vector<std::pair<std::string, std::string>>& files = {},
              const std::string& errors = "");
  // Ends the program and closes the connection; the folder goes with the fixture.
  void TearDown() override;

  Xvfb server_;
  ScratchFolder folder_;
  std::filesystem::path dir_;  // the folder, as the program sees it
  Display* display_ = nullptr;
  pid_t pid_ = -1;
};

}  // namespace x11test
