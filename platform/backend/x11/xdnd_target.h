// Files dragged in from other programs (file managers), by the XDND protocol, version 5, with
// this program as the drop target.
//
// Each top-level surface carries XdndAware. A drag announces itself with XdndEnter and the
// types it offers; every XdndPosition is answered with XdndStatus, accepting only where the
// source offers text/uri-list and the host says the window under the pointer takes files;
// on XdndDrop the list is fetched from the XdndSelection, its local files reach the host as a
// drop on that surface, and XdndFinished tells the source whether it was taken.
#pragma once

#include <X11/Xlib.h>

#include <array>
#include <string>

#include "platform/backend/host.h"
#include "platform/backend/x11/screen_scale.h"

namespace platform::x11 {

// Makes the window a drop target of the protocol's version 5.
void MarkDropTarget(Display* display, Window window);

class XdndTarget {
 public:
  // `host` must outlive this. Calls come from the event thread only. Positions are reported
  // divided by `scale`.
  XdndTarget(Display* display, ScreenScale scale, BackendHost& host);

  // Handles the message when it is one of the protocol's (true), otherwise leaves it (false).
  bool Handle(const XClientMessageEvent& message);

 private:
  struct Atoms {
    Atom enter, position, status, leave, drop, finished, selection, typeList, uriList, actionCopy,
        property;
  };
  // The drag in progress; `source` 0 when none.
  struct Drag {
    Window source = 0;
    bool offersUris = false;
    bool accepted = false;
  };

  void Enter(const XClientMessageEvent& message);
  void Position(const XClientMessageEvent& message);
  void Drop(const XClientMessageEvent& message);
  bool OffersUris(const XClientMessageEvent& enter);
  bool Deliver(Window target, Time time);
  std::string FetchUriList(Window requestor, Time time);
  // A message to the drag's source from our window `from`; data.l[0] names `from`.
  void Send(Window from, Atom type, const std::array<long, 4>& rest);

  Display* display_;
  const ScreenScale scale_;
  BackendHost& host_;
  const Atoms atoms_;
  const std::string hostName_;
  Drag drag_;
  POINT point_{};  // where the pointer was at the last position, on the screen (layer pixels)
};

}  // namespace platform::x11
