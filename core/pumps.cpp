// The two message pumps. Both deliver what is waiting for the calling thread and return; the
// worker's pump offers each message to the subsystems' dialog message filters first (the
// Input Box, then the Button Box). A message a subsystem holds (a typed
// character the line input has no room for) stops either pump, in its place in the queue.
#include "core/pumps.h"

#include "core/installed_subsystems.h"
#include "platform/window/window.h"

namespace {

// A nested pump may meet the WM_QUIT that ends the UI thread's loop (the Main Window is
// already gone); it posts it again so that the owner of the loop still sees it.
template <typename Offer>
void Pump(Offer offer, platform::UINT kinds = 0) {
  platform::MSG msg;
  while (platform::PeekMessage(&msg, nullptr, 0, 0, platform::PM_NOREMOVE | kinds)) {
    if (HeldBySubsystem(msg)) return;
    platform::PeekMessage(&msg, nullptr, 0, 0, platform::PM_REMOVE | kinds);
    if (msg.message == platform::WM_QUIT) {
      platform::PostQuitMessage(static_cast<int>(msg.wParam));
      return;
    }
    if (offer(&msg)) continue;
    platform::TranslateMessage(&msg);
    platform::DispatchMessage(&msg);
  }
}

}  // namespace

void PumpMessages() {
  Pump([](platform::MSG*) { return false; });
}

void PumpWorkerMessages() {
  Pump(OfferDialogMessage);
}

void PumpWorkerMessagesButPaint() {
  Pump(OfferDialogMessage,
       platform::PM_QS_INPUT | platform::PM_QS_POSTMESSAGE | platform::PM_QS_SENDMESSAGE);
}
