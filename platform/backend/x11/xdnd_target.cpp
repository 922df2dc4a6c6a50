// The target's side of each XDND message, and fetching the dropped list.
#include "platform/backend/x11/xdnd_target.h"

#include <X11/Xatom.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <vector>

#include "platform/backend/x11/connection.h"
#include "platform/backend/x11/uri_list.h"
#include "platform/backend/x11/window_property.h"

namespace platform::x11 {
namespace {

constexpr long kVersion = 5;
// A source that offers more than three types lists them in XdndTypeList.
constexpr long kEnterMoreTypes = 1;
constexpr long kStatusAccept = 1;
// Asks for a position message on every move: whether the drop is taken depends on the window
// under the pointer, which can change anywhere on the surface.
constexpr long kStatusEveryPosition = 2;
constexpr long kFinishedAccepted = 1;
// A source that takes longer to hand over its list is given up (the drop counts as refused)
// rather than stalling the program's input.
constexpr auto kFetchLimit = std::chrono::seconds(2);
// A file manager's list of a few thousand files stays well below this.
constexpr long kMaxUriListBytes = 4 << 20;

std::string HostName() {
  char name[256] = {};
  if (gethostname(name, sizeof name - 1) != 0) return {};
  return name;
}

}  // namespace

void MarkDropTarget(Display* display, Window window) {
  const long version = kVersion;
  XChangeProperty(display, window, XInternAtom(display, "XdndAware", False), XA_ATOM, 32,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(&version), 1);
}

XdndTarget::XdndTarget(Display* display, ScreenScale scale, BackendHost& host)
    : display_(display),
      scale_(scale),
      host_(host),
      atoms_{XInternAtom(display, "XdndEnter", False),
             XInternAtom(display, "XdndPosition", False),
             XInternAtom(display, "XdndStatus", False),
             XInternAtom(display, "XdndLeave", False),
             XInternAtom(display, "XdndDrop", False),
             XInternAtom(display, "XdndFinished", False),
             XInternAtom(display, "XdndSelection", False),
             XInternAtom(display, "XdndTypeList", False),
             XInternAtom(display, "text/uri-list", False),
             XInternAtom(display, "XdndActionCopy", False),
             XInternAtom(display, "GUVKIT_DROPPED_URIS", False)},
      hostName_(HostName()) {}

bool XdndTarget::Handle(const XClientMessageEvent& message) {
  if (message.format != 32) return false;
  const Atom type = message.message_type;
  if (type == atoms_.enter) {
    Enter(message);
  } else if (type == atoms_.position) {
    Position(message);
  } else if (type == atoms_.leave) {
    if (static_cast<Window>(message.data.l[0]) == drag_.source) drag_ = {};
  } else if (type == atoms_.drop) {
    Drop(message);
  } else {
    return false;
  }
  return true;
}

void XdndTarget::Enter(const XClientMessageEvent& message) {
  drag_ = {};
  // A source of a later version than ours is to be ignored.
  const auto version = static_cast<long>(static_cast<unsigned long>(message.data.l[1]) >> 24);
  if (version > kVersion) return;
  drag_.source = static_cast<Window>(message.data.l[0]);
  drag_.offersUris = OffersUris(message);
}

bool XdndTarget::OffersUris(const XClientMessageEvent& enter) {
  std::vector<Atom> types;
  if (enter.data.l[1] & kEnterMoreTypes) {
    for (unsigned long t : ReadItems(display_, drag_.source, atoms_.typeList, XA_ATOM))
      types.push_back(static_cast<Atom>(t));
  } else {
    for (int i = 2; i < 5; ++i) types.push_back(static_cast<Atom>(enter.data.l[i]));
  }
  for (Atom t : types) {
    if (t == atoms_.uriList) return true;
  }
  return false;
}

void XdndTarget::Position(const XClientMessageEvent& message) {
  if (static_cast<Window>(message.data.l[0]) != drag_.source || drag_.source == 0) return;
  const auto packed = static_cast<unsigned long>(message.data.l[2]);
  point_ = scale_.ToLayer(
      POINT{static_cast<LONG>((packed >> 16) & 0xFFFF), static_cast<LONG>(packed & 0xFFFF)});
  const HWND surface = SurfaceShownIn(display_, message.window);
  drag_.accepted = drag_.offersUris && surface != nullptr && host_.AcceptsFiles(surface, point_);
  const long flags = (drag_.accepted ? kStatusAccept : 0) | kStatusEveryPosition;
  Send(message.window, atoms_.status,
       {flags, 0, 0, drag_.accepted ? static_cast<long>(atoms_.actionCopy) : 0});
}

void XdndTarget::Drop(const XClientMessageEvent& message) {
  if (static_cast<Window>(message.data.l[0]) != drag_.source || drag_.source == 0) return;
  const Time time = static_cast<Time>(message.data.l[2]);
  const bool taken = drag_.accepted && Deliver(message.window, time);
  Send(message.window, atoms_.finished,
       {taken ? kFinishedAccepted : 0, taken ? static_cast<long>(atoms_.actionCopy) : 0, 0, 0});
  drag_ = {};
}

bool XdndTarget::Deliver(Window target, Time time) {
  const HWND surface = SurfaceShownIn(display_, target);
  if (surface == nullptr) return false;
  const std::vector<std::string> paths = FilePathsOfUriList(FetchUriList(target, time), hostName_);
  if (paths.empty()) return false;
  host_.FilesDropped(surface, point_, paths);
  return true;
}

// The list is converted into a property of our own window; the answer is awaited here, on the
// event thread, and other events wait in the queue meanwhile.
std::string XdndTarget::FetchUriList(Window requestor, Time time) {
  XConvertSelection(display_, atoms_.selection, atoms_.uriList, atoms_.property, requestor, time);
  const auto limit = std::chrono::steady_clock::now() + kFetchLimit;
  XEvent event;
  bool answered = false;
  while (!(answered = XCheckTypedWindowEvent(display_, requestor, SelectionNotify, &event)) &&
         std::chrono::steady_clock::now() < limit) {
    // Another thread may read the answer into the queue; look again now and then.
    pollfd fd{ConnectionNumber(display_), POLLIN, 0};
    poll(&fd, 1, 10);
  }
  if (!answered || event.xselection.property == None) return {};
  Atom type = None;
  int format = 0;
  unsigned long count = 0, remaining = 0;
  unsigned char* data = nullptr;
  std::string list;
  if (XGetWindowProperty(display_, requestor, atoms_.property, 0, kMaxUriListBytes / 4, True,
                         AnyPropertyType, &type, &format, &count, &remaining, &data) == Success &&
      format == 8 && remaining == 0 && data != nullptr)
    list.assign(reinterpret_cast<const char*>(data), count);
  if (data != nullptr) XFree(data);
  return list;
}

void XdndTarget::Send(Window from, Atom type, const std::array<long, 4>& rest) {
  XEvent event{};
  XClientMessageEvent& m = event.xclient;
  m.type = ClientMessage;
  m.display = display_;
  m.window = drag_.source;
  m.message_type = type;
  m.format = 32;
  m.data.l[0] = static_cast<long>(from);
  for (int i = 0; i < 4; ++i) m.data.l[i + 1] = rest[i];
  XSendEvent(display_, drag_.source, False, NoEventMask, &event);
  XFlush(display_);
}

}  // namespace platform::x11
