// Starting and stopping Xvfb, running xdotool, reading the screen and waiting on it.
#include "tests/x11/xvfb.h"

#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace x11test {
namespace {

// Runs a private Xvfb as a child process and offers the helpers that act on a display: xdotool
// commands, root window pixels and a polling wait. Start lets the server choose a free display
// number and learns it through a pipe, then publishes it in DISPLAY for the programs and
// connections that follow. The object owns the child process and ends it in Stop or the
// destructor.
constexpr int kStartTimeoutMs = 10'000;

// The display number Xvfb writes to its -displayfd once it listens, or "" on timeout/exit.
std::string ReadDisplayNumber(int fd) {
  std::string number;
  pollfd p{fd, POLLIN, 0};
  // The timeout applies to each byte and not to the whole number. If Xvfb exits, the pipe reports
  // its end, read returns 0 and the result is empty.
  while (poll(&p, 1, kStartTimeoutMs) == 1) {
    char c;
    if (read(fd, &c, 1) != 1) return "";
    if (c == '\n') return number;
    number.push_back(c);
  }
  return "";
}

// Only a window that was destroyed between two requests gives these; any other error is a
// fault of the test's own and is shown.
int TolerateVanishedWindows(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow || error->error_code == BadDrawable) return 0;
  char text[256];
  XGetErrorText(display, error->error_code, text, sizeof text);
  std::fprintf(stderr, "X error on the observing connection: %s (request %d)\n", text,
               error->request_code);
  return 0;
}

void SilenceOutput() {
  const int null = open("/dev/null", O_WRONLY);
  dup2(null, STDOUT_FILENO);
  dup2(null, STDERR_FILENO);
}

}  // namespace

bool Xvfb::Start(bool sharedMemory, const std::string& screen) {
  int fds[2];
  if (pipe(fds) != 0) return false;
  const pid_t parent = getpid();
  pid_ = fork();
  if (pid_ == 0) {
    // A test that dies must not leave its server behind: it would hold the test runner's
    // output pipe open and the runner would wait for it until its own timeout.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(127);
    close(fds[0]);
    SilenceOutput();
    const std::string fd = std::to_string(fds[1]);
    const char* withoutShm = sharedMemory ? nullptr : "-extension";
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten",
           "tcp", withoutShm, "MIT-SHM", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  const std::string number = pid_ > 0 ? ReadDisplayNumber(fds[0]) : "";
  close(fds[0]);
  if (number.empty()) return false;
  name_ = ":" + number;
  setenv("DISPLAY", name_.c_str(), 1);
  return true;
}

// Also ends a server whose Start timed out, since pid_ is kept in that case.
Xvfb::~Xvfb() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
}

void Xvfb::Stop() {
  if (pid_ <= 0) return;
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
  // Keeps the destructor from signalling a process id that has already been reaped.
  pid_ = -1;
}

Display* OpenObserver(const std::string& name) {
  Display* display = XOpenDisplay(name.c_str());
  // The handler is the process's: a backend in the same process sets its own, which also
  // keeps the process alive.
  if (display != nullptr) XSetErrorHandler(TolerateVanishedWindows);
  return display;
}

// The arguments reach a shell unchanged, so any quoting is up to the caller.
bool RunXdotool(const std::string& arguments) {
  const std::string command = "xdotool " + arguments + " >/dev/null 2>&1";
  return std::system(command.c_str()) == 0;
}

// Returns the pixels row by row with the top byte cleared, or an empty vector when no image came
// back, so callers must not assume width * height entries.
std::vector<std::uint32_t> RootPixels(Display* display, int x, int y, int width, int height) {
  std::vector<std::uint32_t> pixels;
  XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, static_cast<unsigned>(width),
                            static_cast<unsigned>(height), AllPlanes, ZPixmap);
  if (image == nullptr) return pixels;
  pixels.reserve(static_cast<std::size_t>(width) * height);
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      pixels.push_back(static_cast<std::uint32_t>(XGetPixel(image, column, row)) & 0xFFFFFF);
    }
  }
  XDestroyImage(image);
  return pixels;
}

}  // namespace x11test
