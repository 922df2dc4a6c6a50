#include "tests/x11/program_on_x11.h"

#include "tests/support/child_process.h"

namespace x11test {

void ProgramOnX11::StartProgram(const std::string& program,
                                const std::vector<std::pair<std::string, std::string>>& environment,
                                const std::string& errors) {
  if (!server_.Start(true)) GTEST_SKIP() << "Xvfb could not be started";
  ASSERT_TRUE(dir_.Made());
  ChildSetup setup;
  setup.folder = dir_.File("");
  if (!errors.empty()) setup.errors = dir_.File(errors);
  setup.environment = {{"XDG_RUNTIME_DIR", dir_.File("")}};
  for (const auto& [name, value] : environment) setup.environment.emplace_back(name, value);
  pid_ = StartChild({program}, setup);
  ASSERT_GT(pid_, 0);
  display_ = OpenObserver(server_.Name());
  ASSERT_NE(display_, nullptr);
}

void ProgramOnX11::TearDown() {
  if (pid_ > 0) Kill(pid_);
  if (display_) XCloseDisplay(display_);
}

std::optional<Area> ProgramOnX11::WindowWithin(const std::string& prefix,
                                               std::chrono::seconds limit) {
  std::optional<Area> area;
  Eventually([&] { return (area = MappedWindow(display_, prefix)).has_value(); }, limit,
             std::chrono::milliseconds(20));
  return area;
}

bool ProgramOnX11::ClickAt(Point p) {
  return RunXdotool("mousemove " + std::to_string(p.x) + " " + std::to_string(p.y) + " click 1");
}

}  // namespace x11test
