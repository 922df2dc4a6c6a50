// Answering SelectionRequest and SelectionClear for the CLIPBOARD selection.
#include "platform/backend/x11/clipboard_owner.h"

#include <X11/Xatom.h>

#include <algorithm>
#include <utility>

namespace platform::x11 {

// Turns each SelectionRequest into a property written on the requestor's window and one
// SelectionNotify, sent whether the request was served or refused. Offered, Lost and OnClear
// change the ownership record under mutex_, and Answer copies it under the same lock. Both calls
// up to the host, for the data and for a lost clipboard, come after mutex_ is released, so a host
// that re-enters Offered or Lost does not deadlock.
ClipboardOwner::ClipboardOwner(Display* display, Window window, const ClipboardAtoms& atoms,
                               BackendHost& host)
    : display_(display), window_(window), atoms_(atoms), host_(host), sends_(display, atoms.incr) {}

void ClipboardOwner::Offered(Time since, std::vector<OfferedFormat> formats) {
  std::lock_guard lock(mutex_);
  owned_ = true;
  since_ = since;
  formats_ = std::move(formats);
}

void ClipboardOwner::Lost() {
  std::lock_guard lock(mutex_);
  owned_ = false;
}

void ClipboardOwner::OnRequest(const XSelectionRequestEvent& request) {
  // Clients from before ICCCM name no property: the target is the property then.
  const Atom property = request.property != None ? request.property : request.target;
  XEvent reply{};
  XSelectionEvent& notify = reply.xselection;
  notify.type = SelectionNotify;
  notify.display = display_;
  notify.requestor = request.requestor;
  notify.selection = request.selection;
  notify.target = request.target;
  // Answer has to write the property before the event goes out, because the requestor reads it on
  // being notified; None tells it that the request was refused.
  notify.property = Answer(request, property) ? property : None;
  notify.time = request.time;
  XSendEvent(display_, request.requestor, False, NoEventMask, &reply);
  XFlush(display_);
}

bool ClipboardOwner::Answer(const XSelectionRequestEvent& request, Atom property) {
  Time since;
  std::vector<OfferedFormat> formats;
  {
    std::lock_guard lock(mutex_);
    if (!owned_ || request.selection != atoms_.clipboard) return false;
    // CurrentTime on either side gives nothing to compare, so the check is skipped. With since_ at
    // 500, a request stamped 400 is refused and one stamped 500 is answered.
    if (request.time != CurrentTime && since_ != CurrentTime && request.time < since_) return false;
    since = since_;
    formats = formats_;
  }
  if (request.target == atoms_.targets) {
    std::vector<Atom> targets = {atoms_.targets, atoms_.timestamp};
    for (const OfferedFormat& format : formats) targets.push_back(format.atom);
    // Xlib takes format 32 items as an array of long, even where long has 64 bits; Atom has that
    // width, so the vector is passed unconverted.
    XChangeProperty(display_, request.requestor, property, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(targets.data()),
                    static_cast<int>(targets.size()));
    return true;
  }
  if (request.target == atoms_.timestamp) {
    const long time = static_cast<long>(since);
    XChangeProperty(display_, request.requestor, property, XA_INTEGER, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&time), 1);
    return true;
  }
  const auto format = std::find_if(formats.begin(), formats.end(), [&](const OfferedFormat& f) {
    return f.atom == request.target;
  });
  std::vector<BYTE> data;
  // An offered format can still be refused here, when the host no longer has data for it.
  if (format == formats.end() || !host_.ClipboardRequested(format->name, &data)) return false;
  sends_.Send(request.requestor, property, request.target, std::move(data));
  return true;
}

void ClipboardOwner::OnClear(const XSelectionClearEvent& clear) {
  if (clear.selection != atoms_.clipboard) return;
  {
    std::lock_guard lock(mutex_);
    // A clear from before our latest claim was meant for an earlier one.
    if (!owned_ || (since_ != CurrentTime && clear.time < since_)) return;
    owned_ = false;
  }
  host_.ClipboardTaken();
}

}  // namespace platform::x11
