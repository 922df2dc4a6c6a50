// The CLIPBOARD selection while it is ours: answering other clients' requests and noticing
// that another client took it over.
//
// The program's thread records what is offered (Offered) before it claims the selection; the
// event thread answers each SelectionRequest from that record, asking the host for the data,
// and reports a SelectionClear to the host as the clipboard being taken. Besides the offered
// formats every request may ask for TARGETS (what is offered) and TIMESTAMP (when the selection
// became ours); requests for anything else, or made before that time, are refused.
#pragma once

#include <X11/Xlib.h>

#include <mutex>
#include <string>
#include <vector>

#include "platform/backend/host.h"
#include "platform/backend/x11/clipboard_atoms.h"
#include "platform/backend/x11/incremental_sends.h"

namespace platform::x11 {

struct OfferedFormat {
  Atom atom;
  std::string name;
};

class ClipboardOwner {
 public:
  ClipboardOwner(Display* display, Window window, const ClipboardAtoms& atoms, BackendHost& host);

  // Any thread: the selection is ours from `since` (the server's time), offering `formats`.
  void Offered(Time since, std::vector<OfferedFormat> formats);
  // Any thread: the claim did not hold (another client owns the selection after all).
  void Lost();

  // The event thread.
  void OnRequest(const XSelectionRequestEvent& request);
  void OnClear(const XSelectionClearEvent& clear);
  bool OnPropertyNotify(const XPropertyEvent& event) { return sends_.OnPropertyNotify(event); }

 private:
  // Writes the answer into the requestor's property; false to refuse the request.
  bool Answer(const XSelectionRequestEvent& request, Atom property);

  Display* display_;
  const Window window_;
  const ClipboardAtoms atoms_;
  BackendHost& host_;
  IncrementalSends sends_;  // the event thread's alone

  std::mutex mutex_;  // guards what follows
  bool owned_ = false;
  Time since_ = CurrentTime;
  std::vector<OfferedFormat> formats_;
};

}  // namespace platform::x11
