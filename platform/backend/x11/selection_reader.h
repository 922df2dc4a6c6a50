// Fetching the CLIPBOARD selection from the client that owns it, on the thread that asks.
//
// The request goes out from the calling thread; the owner's answers are read by the event
// thread and reach the caller through the mailbox. Each step waits at most kAnswerWait for the
// owner, counted afresh after each piece of an incremental (INCR) transfer, so that an owner
// that stops answering costs one bound; the whole transfer ends by kTransferWait however the
// owner paces its pieces, so that one that drips them keeps the caller (often the UI thread)
// no longer than that. One conversation at a time: the caller serialises them.
#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>

#include "platform/backend/x11/clipboard_atoms.h"
#include "platform/backend/x11/reply_mailbox.h"
#include "platform/backend/x11/window_property.h"

namespace platform::x11 {

inline constexpr std::chrono::milliseconds kAnswerWait{1000};
inline constexpr std::chrono::milliseconds kTransferWait{5000};
// More than any picture the codec reads is refused, however the owner sends it.
inline constexpr std::size_t kMaxTransferBytes = std::size_t{256} << 20;

class SelectionReader {
 public:
  // `window` is ours, with PropertyChangeMask selected; its events go to `mailbox`.
  // `afterServerCalls` runs after each of our calls that waits for the server, since such a call
  // may read events into Xlib's queue, where the sleeping event thread would not see them.
  SelectionReader(Display* display, Window window, const ClipboardAtoms& atoms,
                  ReplyMailbox& mailbox, std::function<void()> afterServerCalls);

  // The selection converted to `target`, put together from its pieces when the owner sends
  // it incrementally; nullopt when the owner refuses, stops answering, or sends more than
  // kMaxTransferBytes or pieces of any format but 8, or has not sent it all by kTransferWait.
  std::optional<PropertyValue> Convert(Atom target);
  // The server's time now, learnt from a change of our own window; CurrentTime when the
  // server does not tell it in time.
  Time ServerTime();

 private:
  using Deadline = ReplyMailbox::Deadline;
  std::optional<PropertyValue> Answer(Atom target, Deadline transferEnd);
  std::optional<PropertyValue> Incremental(Atom property, Deadline transferEnd);

  Display* display_;
  const Window window_;
  const ClipboardAtoms atoms_;
  ReplyMailbox& mailbox_;
  const std::function<void()> afterServerCalls_;
};

}  // namespace platform::x11
