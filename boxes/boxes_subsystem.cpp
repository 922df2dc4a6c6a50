// The boxes' record: their classes, the boxes as windows to snap to and to take dialog keys
// (the Input Box first), and their opening requests, which replace an open box.
#include "boxes/boxes_subsystem.h"

#include "boxes/boxes_window_info.h"
#include "boxes/button_box.h"
#include "boxes/input_box.h"
#include "guvkit.h"
#include "platform/controls/controls.h"
#include "platform/window/window.h"

namespace {

constexpr platform::UINT kBoxClassStyle = platform::CS_OWNDC | platform::CS_DBLCLKS;

constexpr WindowClassEntry kClasses[] = {
    {u"guv_ib", InputBoxProc, kBoxClassStyle, ClassBackground::kButtonFace},
    {u"guv_bb", ButtonBoxProc, kBoxClassStyle, ClassBackground::kButtonFace},
};

void ListBoxes(std::vector<platform::HWND>* windows) {
  if (InputBox.window) windows->push_back(InputBox.window);
  if (ButtonBox.window) windows->push_back(ButtonBox.window);
}

bool OfferDialogMessage(platform::MSG* msg) {
  return (InputBox.window && platform::IsDialogMessage(InputBox.window, msg)) ||
         (ButtonBox.window && platform::IsDialogMessage(ButtonBox.window, msg));
}

void CarryOpenInputBox(RequestChannelRecord& r) {
  GUV_CloseInputBox();
  GUV_OpenInputBox(r.x, r.y, r.index);
}

void CarryOpenButtonBox(RequestChannelRecord& r) {
  GUV_CloseButtonBox();
  GUV_OpenButtonBox(r.x, r.y, r.width, r.height);
}

constexpr RequestEntry kRequests[] = {
    {RequestOpenInputBox, CarryOpenInputBox, nullptr},
    {RequestOpenButtonBox, CarryOpenButtonBox, nullptr},
};

}  // namespace

const SubsystemRecord BoxesSubsystem = {
    .windowClasses = kClasses,
    .listWindowsToSnapTo = ListBoxes,
    .offerDialogMessage = OfferDialogMessage,
    .listWindowInfo = ListBoxesWindowInfo,
    .requests = kRequests,
};
