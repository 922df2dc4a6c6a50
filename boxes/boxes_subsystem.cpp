// The boxes' record: the Input Box's class, the box as a window to snap to and to take dialog
// keys, and its opening request. The Button Box's class has the default procedure until the
// Button Box is built.
#include "boxes/boxes_subsystem.h"

#include "boxes/input_box.h"
#include "guvkit.h"
#include "platform/controls/controls.h"
#include "platform/window/window.h"

namespace {

constexpr platform::UINT kBoxClassStyle = platform::CS_OWNDC | platform::CS_DBLCLKS;

constexpr WindowClassEntry kClasses[] = {
    {u"guv_ib", InputBoxProc, kBoxClassStyle, ClassBackground::kButtonFace},
    {u"guv_bb", platform::DefWindowProc, kBoxClassStyle, ClassBackground::kButtonFace},
};

void ListBoxes(std::vector<platform::HWND>* windows) {
  if (InputBox.window) windows->push_back(InputBox.window);
}

bool OfferDialogMessage(platform::MSG* msg) {
  return InputBox.window && platform::IsDialogMessage(InputBox.window, msg);
}

// An open box is replaced by the new one.
void CarryOpenInputBox(RequestChannelRecord& r) {
  GUV_CloseInputBox();
  GUV_OpenInputBox(r.x, r.y, r.index);
}

constexpr RequestEntry kRequests[] = {
    {RequestOpenInputBox, CarryOpenInputBox, nullptr},
};

}  // namespace

const SubsystemRecord BoxesSubsystem = {
    .windowClasses = kClasses,
    .listWindowsToSnapTo = ListBoxes,
    .offerDialogMessage = OfferDialogMessage,
    .requests = kRequests,
};
