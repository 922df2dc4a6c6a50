// A private X server for one test: Xvfb on a free display number (it picks one itself and
// reports it through -displayfd), killed again when the object goes. Also what the tests
// of a server share: xdotool, the root window's pixels, and waiting for a condition.
#pragma once

#include <X11/Xlib.h>
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/eventually.h"

namespace x11test {

class Xvfb {
 public:
  // The screen of most tests, as -screen takes it.
  static constexpr const char* kScreen = "1280x1024x24";

  Xvfb() = default;
  ~Xvfb();
  Xvfb(const Xvfb&) = delete;
  Xvfb& operator=(const Xvfb&) = delete;

  // Starts `Xvfb -screen 0 SCREEN -nolisten tcp` (with `-extension MIT-SHM` when
  // `sharedMemory` is false) and waits until it accepts clients. False when Xvfb cannot be
  // started.
  bool Start(bool sharedMemory, const std::string& screen = kScreen);
  // Ends the server at once, as a crash or a closed session would.
  void Stop();
  // ":N", also put into $DISPLAY by Start so that the backend and xdotool find it.
  const std::string& Name() const { return name_; }

 private:
  pid_t pid_ = -1;
  std::string name_;
};

// A connection to `name` for looking at other clients' windows. Those windows come and go
// while they are read, and Xlib's default error handler ends the process on the first
// request about a window that has just gone; this connection's errors about vanished windows
// are taken as "gone" (the request reports failure), others are printed. Nullptr when the
// server cannot be reached.
Display* OpenObserver(const std::string& name);

// Runs `xdotool <arguments>` on $DISPLAY and waits for it; true when it succeeded.
bool RunXdotool(const std::string& arguments);

// The root window's pixels in the `width` x `height` rectangle at (x, y), 0x00RRGGBB top-down;
// empty when the server does not hand them out.
std::vector<std::uint32_t> RootPixels(Display* display, int x, int y, int width, int height);

}  // namespace x11test
