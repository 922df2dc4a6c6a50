/*
 * Serves a selection from an event loop on its own thread, which alternates between reading events
 * and sending a piece that is due. The constructor finishes its Xlib calls before the thread
 * starts and the destructor closes the connection after joining it, so the targets and the current
 * transfer need no lock. Answer begins a transfer, the requestor's deletion of the property sets
 * the next piece's time, and Drip sends that piece and clears the time.
 */
#include "tests/x11/dripping_owner.h"

#include <X11/Xatom.h>
#include <poll.h>

#include <algorithm>

namespace x11test {

// The property must be written before this call, because the requestor reads it on receiving the
// event.
void NotifyRequestor(Display* d, const XSelectionRequestEvent& request, Atom property) {
  XEvent reply{};
  reply.xselection.type = SelectionNotify;
  reply.xselection.requestor = request.requestor;
  reply.xselection.selection = request.selection;
  reply.xselection.target = request.target;
  reply.xselection.property = property;
  reply.xselection.time = request.time;
  XSendEvent(d, request.requestor, False, NoEventMask, &reply);
  XFlush(d);
}

DrippingOwner::DrippingOwner(const std::string& name, const std::vector<std::string>& targets) {
  display_ = XOpenDisplay(name.c_str());
  if (display_ == nullptr) return;
  clipboard_ = XInternAtom(display_, "CLIPBOARD", False);
  targetsAtom_ = XInternAtom(display_, "TARGETS", False);
  incr_ = XInternAtom(display_, "INCR", False);
  for (const std::string& target : targets) {
    targets_.push_back(XInternAtom(display_, target.c_str(), False));
  }
  window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
  XSetSelectionOwner(display_, clipboard_, window_, CurrentTime);
  // XSetSelectionOwner returns no result, so the server is asked who owns the selection now.
  owns_ = XGetSelectionOwner(display_, clipboard_) == window_;
  XSync(display_, False);
  thread_ = std::thread([this] { Run(); });
}

DrippingOwner::~DrippingOwner() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
  if (display_ != nullptr) XCloseDisplay(display_);
}

// Events as they come, and the next piece when it is due.
void DrippingOwner::Run() {
  while (!stop_) {
    // The queue is emptied before the poll below: events Xlib has already read would not wake it.
    while (XPending(display_) > 0) {
      XEvent event;
      XNextEvent(display_, &event);
      if (event.type == SelectionRequest) Answer(event.xselectionrequest);
      // The requestor asks for each piece by deleting the property.
      if (event.type == PropertyNotify && transfer_ &&
          event.xproperty.window == transfer_->requestor &&
          event.xproperty.atom == transfer_->property && event.xproperty.state == PropertyDelete) {
        transfer_->nextPiece = std::chrono::steady_clock::now() + kPieceInterval;
      }
    }
    Drip();
    pollfd connection{ConnectionNumber(display_), POLLIN, 0};
    // The 10 ms limit lets the loop notice a due piece or the stop flag without any X event.
    poll(&connection, 1, 10);
  }
}

void DrippingOwner::Answer(const XSelectionRequestEvent& request) {
  if (request.target == targetsAtom_) {
    std::vector<Atom> listed = targets_;
    listed.push_back(targetsAtom_);
    XChangeProperty(display_, request.requestor, request.property, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(listed.data()),
                    static_cast<int>(listed.size()));
    NotifyRequestor(display_, request, request.property);
    return;
  }
  if (std::find(targets_.begin(), targets_.end(), request.target) == targets_.end()) {
    NotifyRequestor(display_, request, None);
    return;
  }
  // Selected before the notification, or the requestor's first deletion could go unseen and no
  // piece would follow.
  XSelectInput(display_, request.requestor, PropertyChangeMask);
  // Format 32 data is passed to Xlib as longs, whatever their width. The announced 1048576 bytes
  // would take about eleven days at one byte per 0.9 s.
  const long size = 1 << 20;
  XChangeProperty(display_, request.requestor, request.property, incr_, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&size), 1);
  NotifyRequestor(display_, request, request.property);
  // A new request replaces a transfer still under way, which then gets no more pieces.
  transfer_ = Transfer{request.requestor, request.property, request.target, std::nullopt};
  ++transfers_;
}

void DrippingOwner::Drip() {
  if (!transfer_ || !transfer_->nextPiece ||
      std::chrono::steady_clock::now() < *transfer_->nextPiece)
    return;
  // An empty piece would tell the requestor that the transfer is complete.
  const unsigned char piece = 'x';
  XChangeProperty(display_, transfer_->requestor, transfer_->property, transfer_->target, 8,
                  PropModeReplace, &piece, 1);
  XFlush(display_);
  transfer_->nextPiece.reset();
  ++pieces_;
}

}  // namespace x11test
