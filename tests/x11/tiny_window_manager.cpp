// Taking the redirection and serving requests on a thread of its own.
#include "tests/x11/tiny_window_manager.h"

#include <poll.h>

namespace x11test {
namespace {

// File-wide because an X error handler gets no user data to reach the object through.
bool redirectRefused = false;

int NoteRefusal(Display*, XErrorEvent* error) {
  if (error->error_code == BadAccess) redirectRefused = true;
  return 0;
}

}  // namespace

TinyWindowManager::TinyWindowManager(const std::string& display) {
  display_ = XOpenDisplay(display.c_str());
  if (display_ == nullptr) return;
  activate_ = XInternAtom(display_, "_NET_ACTIVE_WINDOW", False);
  redirectRefused = false;
  // Xlib's default handler ends the process on an error. The refusal comes back only with the
  // sync, so that has to happen while NoteRefusal is still installed.
  XErrorHandler previous = XSetErrorHandler(NoteRefusal);
  XSelectInput(display_, DefaultRootWindow(display_),
               SubstructureRedirectMask | SubstructureNotifyMask);
  XSync(display_, False);
  XSetErrorHandler(previous);
  if (redirectRefused) return;
  // From here on only the thread uses the connection.
  thread_ = std::thread([this] { Run(); });
}

TinyWindowManager::~TinyWindowManager() {
  stopping_ = true;
  // Join first: the thread uses the connection until it ends. Closing it gives the redirection
  // back.
  if (thread_.joinable()) thread_.join();
  if (display_ != nullptr) XCloseDisplay(display_);
}

void TinyWindowManager::Run() {
  pollfd fd{ConnectionNumber(display_), POLLIN, 0};
  while (!stopping_) {
    // Xlib may already hold events it has read, which poll would not see, so its queue is emptied
    // first. The 10 ms limit lets the loop notice `stopping_`.
    while (XPending(display_) > 0) {
      XEvent event;
      XNextEvent(display_, &event);
      Handle(event);
    }
    XFlush(display_);
    poll(&fd, 1, 10);
  }
}

void TinyWindowManager::Handle(const XEvent& event) {
  switch (event.type) {
    case MapRequest:
      XMapWindow(display_, event.xmaprequest.window);
      break;
    case ConfigureRequest: {
      const XConfigureRequestEvent& r = event.xconfigurerequest;
      XWindowChanges changes{r.x, r.y, r.width, r.height, r.border_width, r.above, r.detail};
      XConfigureWindow(display_, r.window, static_cast<unsigned>(r.value_mask), &changes);
      break;
    }
    case ClientMessage:
      if (event.xclient.message_type != activate_) return;
      XSetInputFocus(display_, event.xclient.window, RevertToPointerRoot, CurrentTime);
      break;
    default:
      return;
  }
  // Ignored events return before this, so only the three kinds served are counted.
  ++handled_;
}

}  // namespace x11test
