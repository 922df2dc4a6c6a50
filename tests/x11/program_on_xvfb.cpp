// Starting and ending the program and its server.
#include "tests/x11/program_on_xvfb.h"

#include "tests/support/child_process.h"

namespace x11test {

// A skip or a fatal failure returns from this function only, so the caller must check for it
// before using the display or the program.
void ProgramOnXvfb::Launch(const std::string& program,
                           const std::vector<std::pair<std::string, std::string>>& files,
                           const std::string& errors) {
  if (!server_.Start(true)) GTEST_SKIP() << "Xvfb could not be started";
  ASSERT_TRUE(folder_.Made());
  // The canonical path needs an existing folder, hence the check before it; it resolves symbolic
  // links.
  dir_ = std::filesystem::canonical(folder_.File(""));
  display_ = XOpenDisplay(server_.Name().c_str());
  ASSERT_NE(display_, nullptr);
  ChildSetup setup;
  setup.folder = dir_.string();
  if (!errors.empty()) setup.errors = (dir_ / errors).string();
  setup.environment.push_back({"XDG_RUNTIME_DIR", dir_.string()});
  // A pair {"LOG", "out.txt"} sets LOG to the full path of out.txt in the folder.
  for (const auto& [variable, name] : files)
    setup.environment.push_back({variable, (dir_ / name).string()});
  pid_ = StartChild({program}, setup);
  ASSERT_GT(pid_, 0);
}

void ProgramOnXvfb::TearDown() {
  if (pid_ > 0) Kill(pid_);
  if (display_ != nullptr) XCloseDisplay(display_);
}

}  // namespace x11test
