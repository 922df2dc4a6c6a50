/*
 * Runs a program under test against an X server of the fixture's own, with a window manager beside
 * it if one is named. StartProgram goes in a fixed order (server, folder, observer connection,
 * resources, window manager, program), as each step relies on those before it. The observer
 * connection it opens serves the window searches until TearDown closes it.
 */
#include "tests/x11/program_on_x11.h"

#include <X11/Xatom.h>
#include <unistd.h>

#include "tests/support/child_process.h"

namespace x11test {
namespace {

// A window manager that runs sets _NET_SUPPORTING_WM_CHECK on the root to a window of its own
// that names itself the same way.
bool WindowManagerAnnounced(Display* d) {
  const Atom check = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False);
  auto checkWindow = [&](Window w) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    Window named = 0;
    // A length of 1 asks for one 32-bit item. Xlib hands format-32 items back as longs, so the
    // bytes can be read as a Window. An absent property still returns Success, with type None, and
    // leaves `named` at 0.
    if (XGetWindowProperty(d, w, check, 0, 1, False, XA_WINDOW, &type, &format, &count, &remaining,
                           &data) == Success &&
        type == XA_WINDOW && count == 1)
      named = *reinterpret_cast<Window*>(data);
    if (data != nullptr) XFree(data);
    return named;
  };
  const Window own = checkWindow(DefaultRootWindow(d));
  // The root's property can outlast the manager that set it, so the window it names must also name
  // itself.
  return own != 0 && checkWindow(own) == own;
}

}  // namespace

void ProgramOnX11::StartProgram(const std::string& program,
                                const std::vector<std::pair<std::string, std::string>>& environment,
                                const std::string& errors) {
  if (!server_.Start(true, screen_)) GTEST_SKIP() << "Xvfb could not be started";
  ASSERT_TRUE(dir_.Made());
  display_ = OpenObserver(server_.Name());
  ASSERT_NE(display_, nullptr);
  if (!resources_.empty()) {
    XChangeProperty(display_, DefaultRootWindow(display_), XA_RESOURCE_MANAGER, XA_STRING, 8,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(resources_.data()),
                    static_cast<int>(resources_.size()));
    // Sends the buffered change and waits for the server to handle it. Otherwise a program on
    // another connection could start before the resources are there.
    XSync(display_, False);
  }
  if (!windowManager_.empty()) {
    if (access(windowManager_.c_str(), X_OK) != 0)
      GTEST_SKIP() << windowManager_ << " is not installed (scripts/install-deps.sh installs it)";
    ChildSetup manager;
    manager.folder = dir_.File("");
    manager.errors = dir_.File("window_manager.log");
    manager.environment = {{"HOME", dir_.File("")}};
    windowManagerPid_ = StartChild({windowManager_}, manager);
    if (!Eventually([&] { return WindowManagerAnnounced(display_); }, std::chrono::seconds(20),
                    std::chrono::milliseconds(20)))
      GTEST_SKIP() << windowManager_ << " did not start on Xvfb";
  }
  ChildSetup setup;
  setup.folder = dir_.File("");
  if (!errors.empty()) setup.errors = dir_.File(errors);
  // The nullopt entries take a variable out of the child's environment instead of setting it.
  setup.environment = {{"XDG_RUNTIME_DIR", dir_.File("")},
                       {"GDK_SCALE", std::nullopt},
                       {"GUVKIT_SCALE", std::nullopt}};
  for (const auto& [name, value] : environment) setup.environment.emplace_back(name, value);
  pid_ = StartChild({program}, setup);
  ASSERT_GT(pid_, 0);
}

void ProgramOnX11::TearDown() {
  if (pid_ > 0) Kill(pid_);
  Kill(windowManagerPid_);
  // TearDown also follows a skipped or failed start, when the display may never have been opened.
  if (display_) XCloseDisplay(display_);
}

std::optional<Area> ProgramOnX11::WindowWithin(const std::string& prefix,
                                               std::chrono::seconds limit) {
  std::optional<Area> area;
  // The result is dropped because `area` carries it: after a timeout it holds the last search's
  // empty answer.
  Eventually([&] { return (area = MappedWindow(display_, prefix)).has_value(); }, limit,
             std::chrono::milliseconds(20));
  return area;
}

bool ProgramOnX11::ClickAt(Point p) {
  return RunXdotool("mousemove " + std::to_string(p.x) + " " + std::to_string(p.y) + " click 1");
}

}  // namespace x11test
