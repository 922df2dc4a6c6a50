// Sending a value whole or in INCR pieces.
#include "platform/backend/x11/incremental_sends.h"

#include <algorithm>
#include <utility>

namespace platform::x11 {
namespace {

// A piece goes in one ChangeProperty request, which must stay below the server's largest
// request; 256 KiB keeps the requestor's reads small too.
std::size_t PieceSize(Display* display) {
  const long units = XExtendedMaxRequestSize(display) > 0 ? XExtendedMaxRequestSize(display)
                                                          : XMaxRequestSize(display);
  const std::size_t request = static_cast<std::size_t>(units) * 4;
  return std::min<std::size_t>(std::size_t{256} << 10, request - 1024);
}

}  // namespace

IncrementalSends::IncrementalSends(Display* display, Atom incr)
    : display_(display), incr_(incr), piece_(PieceSize(display)) {}

void IncrementalSends::Send(Window requestor, Atom property, Atom type, std::vector<BYTE> bytes) {
  ForgetStale();
  if (bytes.size() <= piece_) {
    XChangeProperty(display_, requestor, property, type, 8, PropModeReplace, bytes.data(),
                    static_cast<int>(bytes.size()));
    return;
  }
  // The requestor's deletions are what we wait for; a second request for the same property
  // replaces the transfer.
  std::erase_if(transfers_, [&](const Transfer& t) {
    return t.requestor == requestor && t.property == property;
  });
  XSelectInput(display_, requestor, PropertyChangeMask);
  const long size = static_cast<long>(bytes.size());
  XChangeProperty(display_, requestor, property, incr_, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&size), 1);
  transfers_.push_back(
      Transfer{requestor, property, type, std::move(bytes), 0, std::chrono::steady_clock::now()});
}

bool IncrementalSends::OnPropertyNotify(const XPropertyEvent& event) {
  const auto it = std::find_if(transfers_.begin(), transfers_.end(), [&](const Transfer& t) {
    return t.requestor == event.window && t.property == event.atom;
  });
  if (it == transfers_.end()) return false;
  // Our own writes notify us too; only the requestor's deletion asks for more.
  if (event.state != PropertyDelete) return true;
  Transfer& t = *it;
  const std::size_t count = std::min(piece_, t.bytes.size() - t.sent);
  XChangeProperty(display_, t.requestor, t.property, t.type, 8, PropModeReplace,
                  t.bytes.data() + t.sent, static_cast<int>(count));
  t.sent += count;
  t.touched = std::chrono::steady_clock::now();
  // The empty piece has gone out: the transfer is complete.
  if (count == 0) {
    XSelectInput(display_, t.requestor, NoEventMask);
    transfers_.erase(it);
  }
  XFlush(display_);
  return true;
}

void IncrementalSends::ForgetStale() {
  const auto now = std::chrono::steady_clock::now();
  std::erase_if(transfers_, [&](const Transfer& t) { return now - t.touched > kForgetAfter; });
}

}  // namespace platform::x11
