// The source's side of an XDND drag.
#include "tests/x11/xdnd_source.h"

#include <X11/Xatom.h>
#include <poll.h>

#include <chrono>

namespace x11test {
namespace {

// Plays the source in an XDND drag: it owns the XdndSelection, sends the client messages of the
// protocol to the target and records the answers in a DragOutcome. Drag runs the sequence of
// enter, position, then leave or drop, with Send building each message and AwaitMessage pumping
// events between them. While it waits, AwaitMessage passes requests for the list to Answer,
// because the target cannot finish a drop without it. Each wait ends after kAnswerLimit at the
// latest.
constexpr long kVersion = 5;
constexpr auto kAnswerLimit = std::chrono::seconds(5);

}  // namespace

// The 1 by 1 window is never mapped; it serves as the source's identity in the messages and as
// owner of the selection. If the display cannot be opened, display_ stays null and Drag must not
// be called.
XdndSource::XdndSource(const std::string& display) {
  display_ = XOpenDisplay(display.c_str());
  if (display_ == nullptr) return;
  window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
}

XdndSource::~XdndSource() {
  if (display_ == nullptr) return;
  XDestroyWindow(display_, window_);
  XCloseDisplay(display_);
}

DragOutcome XdndSource::Drag(Window target, int x, int y, const std::vector<std::string>& types,
                             const std::string& uriList, bool drop) {
  DragOutcome outcome;
  // Ownership is taken before the first message, so that a target may ask for the list at any
  // point after XdndEnter.
  XSetSelectionOwner(display_, Intern("XdndSelection"), window_, CurrentTime);
  std::vector<Atom> atoms;
  for (const std::string& type : types) atoms.push_back(Intern(type.c_str()));
  const bool moreTypes = atoms.size() > 3;
  if (moreTypes) {
    XChangeProperty(display_, window_, Intern("XdndTypeList"), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(atoms.data()),
                    static_cast<int>(atoms.size()));
  }
  // XdndEnter has room for three types. Four offered types put the first three in the message and
  // all four in XdndTypeList, so the property has to be written before this cut; a shorter list is
  // padded with None.
  atoms.resize(3, None);
  // The version sits in the top byte and bit 0 announces the type list: 0x05000000 without it,
  // 0x05000001 with it.
  Send(target, "XdndEnter", (kVersion << 24) | (moreTypes ? 1 : 0), static_cast<long>(atoms[0]),
       static_cast<long>(atoms[1]), static_cast<long>(atoms[2]));
  // The root coordinates share one value, x in the upper half: (150, 120) is sent as 0x00960078.
  Send(target, "XdndPosition", 0, (static_cast<long>(x) << 16) | y, CurrentTime,
       static_cast<long>(Intern("XdndActionCopy")));
  XClientMessageEvent status{};
  outcome.statusSeen = AwaitMessage("XdndStatus", &status, &outcome, uriList);
  // Acceptance needs both bit 0 of the flags and the copy action that was proposed; another action
  // counts as a refusal here.
  outcome.accepted = outcome.statusSeen && (status.data.l[1] & 1) != 0 &&
                     static_cast<Atom>(status.data.l[4]) == Intern("XdndActionCopy");
  if (!drop) {
    Send(target, "XdndLeave", 0, 0, 0, 0);
    XSync(display_, False);
    return outcome;
  }
  // Sent even when the status refused the drop or never came, so a test can see how the target
  // finishes a refused drop.
  Send(target, "XdndDrop", 0, CurrentTime, 0, 0);
  XClientMessageEvent finished{};
  outcome.finished = AwaitMessage("XdndFinished", &finished, &outcome, uriList);
  outcome.taken = outcome.finished && (finished.data.l[1] & 1) != 0 &&
                  static_cast<Atom>(finished.data.l[2]) == Intern("XdndActionCopy");
  return outcome;
}

// The first data item is the source's window in each message. With NoEventMask the server delivers
// the event to the client that created the target window.
void XdndSource::Send(Window target, const char* type, long l1, long l2, long l3, long l4) {
  XEvent event{};
  XClientMessageEvent& m = event.xclient;
  m.type = ClientMessage;
  m.window = target;
  m.message_type = Intern(type);
  m.format = 32;
  m.data.l[0] = static_cast<long>(window_);
  m.data.l[1] = l1;
  m.data.l[2] = l2;
  m.data.l[3] = l3;
  m.data.l[4] = l4;
  XSendEvent(display_, target, False, NoEventMask, &event);
  XFlush(display_);
}

// Serves requests for the list while it waits, as a source must during a drop.
bool XdndSource::AwaitMessage(const char* type, XClientMessageEvent* message, DragOutcome* outcome,
                              const std::string& uriList) {
  const Atom wanted = Intern(type);
  const auto limit = std::chrono::steady_clock::now() + kAnswerLimit;
  while (std::chrono::steady_clock::now() < limit) {
    // Events already read into Xlib's queue no longer show on the socket, so the queue is emptied
    // before poll. Messages other than the wanted one are discarded, for example a late XdndStatus
    // while XdndFinished is awaited.
    while (XPending(display_) > 0) {
      XEvent event;
      XNextEvent(display_, &event);
      if (event.type == SelectionRequest) {
        // Noted before the silent check, so a request that is left unanswered still counts as
        // asked.
        outcome->listAsked = true;
        if (!silent_) Answer(event.xselectionrequest, uriList);
      } else if (event.type == ClientMessage && event.xclient.message_type == wanted) {
        *message = event.xclient;
        return true;
      }
    }
    pollfd fd{ConnectionNumber(display_), POLLIN, 0};
    poll(&fd, 1, 20);
  }
  return false;
}

// A reply whose property is None tells the requestor that the conversion was refused. For the
// list, the data is stored on the requestor's window first and the notification follows, since the
// requestor reads the property once notified.
void XdndSource::Answer(const XSelectionRequestEvent& request, const std::string& uriList) {
  XEvent reply{};
  XSelectionEvent& notify = reply.xselection;
  notify.type = SelectionNotify;
  notify.requestor = request.requestor;
  notify.selection = request.selection;
  notify.target = request.target;
  notify.time = request.time;
  notify.property = None;
  if (request.target == Intern(kUriList.c_str()) && request.property != None) {
    XChangeProperty(display_, request.requestor, request.property, request.target, 8,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(uriList.data()),
                    static_cast<int>(uriList.size()));
    notify.property = request.property;
  }
  XSendEvent(display_, request.requestor, False, NoEventMask, &reply);
  XFlush(display_);
}

}  // namespace x11test
