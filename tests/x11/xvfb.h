// A private X server for one test: Xvfb on a free display number (it picks one itself and
// reports it through -displayfd), killed again when the object goes.
#pragma once

#include <X11/Xlib.h>
#include <sys/types.h>

#include <string>

namespace x11test {

class Xvfb {
 public:
  Xvfb() = default;
  ~Xvfb();
  Xvfb(const Xvfb&) = delete;
  Xvfb& operator=(const Xvfb&) = delete;

  // Starts `Xvfb -screen 0 1280x1024x24 -nolisten tcp` (with `-extension MIT-SHM` when
  // `sharedMemory` is false) and waits until it accepts clients. False when Xvfb cannot be
  // started.
  bool Start(bool sharedMemory);
  // ":N", also put into $DISPLAY by Start so that the backend and xdotool find it.
  const std::string& Name() const { return name_; }

 private:
  pid_t pid_ = -1;
  std::string name_;
};

// Runs `xdotool <arguments>` on $DISPLAY and waits for it; true when it succeeded.
bool RunXdotool(const std::string& arguments);

}  // namespace x11test
