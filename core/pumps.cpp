// The two message pumps. Both deliver what is waiting for the calling thread and return; the
// worker's pump offers each message to the subsystems' dialog message filters first (the
// Input Box, then the Button Box, once they are built).
#include "core/pumps.h"

#include "core/installed_subsystems.h"
#include "platform/window/window.h"

namespace {

// A nested pump may meet the WM_QUIT that ends the UI thread's loop (the Main Window is
// already gone); it posts it again so that the owner of the loop still sees it.
template <typename Offer>
void Pump(Offer offer) {
  platform::MSG msg;
  while (platform::PeekMessage(&msg, nullptr, 0, 0, platform::PM_NOREMOVE)) {
    if (!platform::GetMessage(&msg, nullptr, 0, 0)) {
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
