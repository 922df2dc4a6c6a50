// A drag source of the tests' own: a second X client that drags a text/uri-list onto a window
// by XDND version 5, the way a file manager does, and tells what the target answered.
#pragma once

#include <X11/Xlib.h>

#include <string>
#include <vector>

namespace x11test {

struct DragOutcome {
  bool statusSeen = false;  // an XdndStatus came back for the position
  bool accepted = false;    // ... accepting the drop
  bool finished = false;    // an XdndFinished came back for the drop
  bool taken = false;       // ... saying the drop was taken
  bool listAsked = false;   // the target asked for the list
};

class XdndSource {
 public:
  // Opens its own connection to `display`; `valid()` tells whether it could.
  explicit XdndSource(const std::string& display);
  ~XdndSource();
  XdndSource(const XdndSource&) = delete;
  XdndSource& operator=(const XdndSource&) = delete;

  bool valid() const { return display_ != nullptr; }
  // A source that hangs: asked for the list, it never answers.
  void SetSilent(bool silent) { silent_ = silent; }

  // Enters `target` offering `types` (more than three go in XdndTypeList), moves to (x, y) on
  // the screen and waits for the status; then drops and answers the request for text/uri-list
  // with `uriList` until XdndFinished arrives, or, when `drop` is false, leaves. Each wait is
  // bounded.
  DragOutcome Drag(Window target, int x, int y, const std::vector<std::string>& types,
                   const std::string& uriList, bool drop = true);

 private:
  void Send(Window target, const char* type, long l1, long l2, long l3, long l4);
  bool AwaitMessage(const char* type, XClientMessageEvent* message, DragOutcome* outcome,
                    const std::string& uriList);
  void Answer(const XSelectionRequestEvent& request, const std::string& uriList);
  Atom Intern(const char* name) { return XInternAtom(display_, name, False); }

  Display* display_ = nullptr;
  Window window_ = 0;
  bool silent_ = false;
};

// The text/uri-list type, as XdndSource takes types.
inline const std::string kUriList = "text/uri-list";

}  // namespace x11test
