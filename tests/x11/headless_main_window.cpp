/*
 * Has the script runner draw the Main Window in a child process, then decodes the PNG it saved.
 */
#include "tests/x11/headless_main_window.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "tests/support/child_process.h"
#include "tests/support/png_picture.h"

namespace x11test {

Picture HeadlessMainWindow(const std::string& runtimeDir, const std::string& screen) {
  const std::string png = runtimeDir + "/headless-main.png";
  const std::string script = runtimeDir + "/save.script";
  // The temporary stream is closed when this statement ends, so the whole script is on disk before
  // the child starts.
  std::ofstream(script) << "settle\nsave main " << png << "\n";
  ChildSetup setup;
  setup.environment.push_back({"XDG_RUNTIME_DIR", runtimeDir});
  const pid_t pid = StartChild({GUVKIT_SCRIPT, "--screen", screen, script}, setup);
  EXPECT_EQ(WaitFor(pid, std::chrono::seconds(30)), 0);
  return ReadPng(png);
}

}  // namespace x11test
