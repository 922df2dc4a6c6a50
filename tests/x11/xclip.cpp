// Running xclip for the clipboard tests.
#include "tests/x11/xclip.h"

#include <X11/Xlib.h>

#include <cstdio>
#include <fstream>

#include "tests/support/child_process.h"
#include "tests/x11/xvfb.h"

namespace x11test {

// Runs xclip as a second X client, either to read the clipboard or to own it. Reading goes through
// a shell pipe, so the target stands inside single quotes and must not contain one; a timeout
// makes the exit status non-zero, which becomes nullopt. Serving starts a child and watches the
// selection's owner until it changes.
std::optional<std::string> XclipOutput(const std::string& target) {
  // Bounded: a backend that never answers must fail the test, not hang it.
  const std::string command = "timeout 20 xclip -selection clipboard -o -t '" + target + "'";
  std::FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return std::nullopt;
  std::string output;
  char buffer[65536];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    output.append(buffer, n);
  if (pclose(pipe) != 0) return std::nullopt;
  return output;
}

pid_t StartXclipServing(const std::string& data, const std::string& target,
                        const std::string& path) {
  // The temporary stream is closed at the end of this condition, so the file is written out before
  // xclip opens it.
  if (!(std::ofstream(path, std::ios::binary) << data)) return -1;
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return -1;
  const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
  // Remembered so that an owner left from earlier, such as the backend under test, is not mistaken
  // for the new xclip.
  const Window before = XGetSelectionOwner(display, clipboard);
  const pid_t pid =
      StartChild({"/usr/bin/xclip", "-selection", "clipboard", "-quiet", "-t", target, "-i", path},
                 ChildSetup{"", "/dev/null", {}});
  const bool owns = pid > 0 && Eventually(
                                   [&] {
                                     const Window owner = XGetSelectionOwner(display, clipboard);
                                     return owner != None && owner != before;
                                   },
                                   std::chrono::seconds(10), std::chrono::milliseconds(10));
  XCloseDisplay(display);
  if (owns) return pid;
  Kill(pid);
  return -1;
}

}  // namespace x11test
