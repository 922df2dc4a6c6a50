// ConvertSelection, the owner's SelectionNotify, and the pieces of an INCR transfer.
#include "platform/backend/x11/selection_reader.h"

#include <X11/Xatom.h>

#include <algorithm>
#include <utility>

namespace platform::x11 {
namespace {

// The end of the wait for the owner's next answer: kAnswerWait from now, or the transfer's end
// when that comes first.
ReplyMailbox::Deadline NextAnswerBy(ReplyMailbox::Deadline transferEnd) {
  return std::min(std::chrono::steady_clock::now() + kAnswerWait, transferEnd);
}

}  // namespace

SelectionReader::SelectionReader(Display* display, Window window, const ClipboardAtoms& atoms,
                                 ReplyMailbox& mailbox, std::function<void()> afterServerCalls)
    : display_(display),
      window_(window),
      atoms_(atoms),
      mailbox_(mailbox),
      afterServerCalls_(std::move(afterServerCalls)) {}

std::optional<PropertyValue> SelectionReader::Convert(Atom target) {
  mailbox_.Open();
  std::optional<PropertyValue> value =
      Answer(target, std::chrono::steady_clock::now() + kTransferWait);
  mailbox_.Close();
  return value;
}

std::optional<PropertyValue> SelectionReader::Answer(Atom target, Deadline transferEnd) {
  XDeleteProperty(display_, window_, atoms_.transfer);
  XConvertSelection(display_, atoms_.clipboard, target, atoms_.transfer, window_, CurrentTime);
  XFlush(display_);
  afterServerCalls_();
  const std::optional<XEvent> notify = mailbox_.Wait(
      [&](const XEvent& e) {
        return e.type == SelectionNotify && e.xselection.selection == atoms_.clipboard &&
               e.xselection.target == target;
      },
      NextAnswerBy(transferEnd));
  if (!notify || notify->xselection.property == None) return std::nullopt;
  const Atom property = notify->xselection.property;
  std::optional<PropertyValue> value = TakeProperty(display_, window_, property, kMaxTransferBytes);
  afterServerCalls_();
  // The INCR value only announces a size, which is not trusted: the pieces count.
  if (value && value->type == atoms_.incr) return Incremental(property, transferEnd);
  return value;
}

// Each piece is a new value of the property; deleting it asks for the next, and an empty
// one ends the transfer.
std::optional<PropertyValue> SelectionReader::Incremental(Atom property, Deadline transferEnd) {
  PropertyValue whole;
  whole.format = 8;
  for (;;) {
    const std::optional<XEvent> changed = mailbox_.Wait(
        [&](const XEvent& e) {
          return e.type == PropertyNotify && e.xproperty.atom == property &&
                 e.xproperty.state == PropertyNewValue;
        },
        NextAnswerBy(transferEnd));
    if (!changed) return std::nullopt;
    std::optional<PropertyValue> piece =
        TakeProperty(display_, window_, property, kMaxTransferBytes - whole.bytes.size());
    afterServerCalls_();
    if (!piece) return std::nullopt;
    if (piece->Empty()) return whole;
    if (piece->format != 8) return std::nullopt;
    whole.type = piece->type;
    whole.bytes.insert(whole.bytes.end(), piece->bytes.begin(), piece->bytes.end());
  }
}

Time SelectionReader::ServerTime() {
  mailbox_.Open();
  XChangeProperty(display_, window_, atoms_.clock, XA_INTEGER, 8, PropModeAppend, nullptr, 0);
  XFlush(display_);
  afterServerCalls_();
  const std::optional<XEvent> changed = mailbox_.Wait(
      [&](const XEvent& e) { return e.type == PropertyNotify && e.xproperty.atom == atoms_.clock; },
      std::chrono::steady_clock::now() + kAnswerWait);
  mailbox_.Close();
  return changed ? changed->xproperty.time : CurrentTime;
}

}  // namespace platform::x11
