// The clipboard's exchange with other X clients through the CLIPBOARD selection, behind the
// backend's OfferClipboard, ClipboardFormats and FetchClipboard.
//
// Threads: the event thread hands every event to Take first; the selection traffic is the
// clipboard's (requests for our data are answered there, answers to our requests go to the
// thread waiting for them). The program's threads call Offer, Formats and Fetch, one
// conversation with the server at a time; they wait for other clients at most a bounded time
// (selection_reader.h) and never while holding a lock the event thread needs.
#pragma once

#include <X11/Xlib.h>

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/backend/host.h"
#include "platform/backend/x11/clipboard_atoms.h"
#include "platform/backend/x11/clipboard_owner.h"
#include "platform/backend/x11/reply_mailbox.h"
#include "platform/backend/x11/selection_reader.h"

namespace platform::x11 {

class X11Clipboard {
 public:
  // Makes the clipboard's own window, an unmapped child of `root`. `afterServerCalls` as for
  // SelectionReader.
  X11Clipboard(Display* display, Window root, BackendHost& host,
               std::function<void()> afterServerCalls);
  ~X11Clipboard();
  X11Clipboard(const X11Clipboard&) = delete;
  X11Clipboard& operator=(const X11Clipboard&) = delete;

  // The event thread: true when the event was the clipboard's (nothing else handles it).
  bool Take(const XEvent& event);

  // Claims the selection, offering `formats` (external names; empty: nothing but TARGETS).
  void Offer(const std::vector<std::string>& formats);
  // The names another client's TARGETS lists; empty when the selection is ours or nobody's.
  std::vector<std::string> Formats();
  // The selection's data as `format` from the client that owns it.
  bool Fetch(const std::string& format, std::vector<BYTE>* data);

 private:
  // Whether another client owns the selection (a round trip).
  bool HeldElsewhere();

  Display* display_;
  const Window window_;
  const ClipboardAtoms atoms_;
  BackendHost& host_;
  const std::function<void()> afterServerCalls_;
  ReplyMailbox mailbox_;
  SelectionReader reader_;
  ClipboardOwner owner_;
  std::mutex conversation_;
};

}  // namespace platform::x11
