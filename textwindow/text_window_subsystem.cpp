// The Text Window subsystem's record. Its tables (Text Windows closed, custom colours 0, the
// last input line empty) start in their start-up state, so there is nothing to reset.
#include "textwindow/text_window_subsystem.h"

#include "guvkit.h"
#include "platform/window/window.h"
#include "textwindow/image_window_prompts.h"
#include "textwindow/line_input.h"
#include "textwindow/text_log.h"
#include "textwindow/text_window.h"
#include "textwindow/window_info.h"

namespace {

constexpr WindowClassEntry kClasses[] = {
    {u"guv_twi", TextWindowProc, platform::CS_OWNDC, ClassBackground::kBlack}};

// The open Text Windows, in index order.
void ListTextWindows(std::vector<platform::HWND>* windows) {
  TextWindowGuard guard(TextWindowLock());
  for (const TextWindowSlot& slot : TextWindowTable) {
    if (slot.open) windows->push_back(slot.window);
  }
}

bool LineInputRunning() {
  return LineInputWindow != 0;
}

// A character typed into a Text Window waits in its queue while the line input's key ring is
// full, so that none is lost.
bool HoldsTypedCharacter(const platform::MSG& msg) {
  return msg.message == platform::WM_CHAR && LineInputRingFull() && FindTextWindow(msg.hwnd) >= 0;
}

// GUV_OpenTextWindow answers 2 for an index outside 0..255 and changes nothing.
void CarryOpenTextWindow(RequestChannelRecord& r) {
  GUV_OpenTextWindow(r.index, r.x, r.y, r.width, r.height);
}

int LowestClosedTextWindow() {
  TextWindowGuard guard(TextWindowLock());
  for (int i = 0; i < kTextWindowCount; ++i) {
    if (!TextWindowTable[i].open) return i;
  }
  return -1;
}

platform::HWND CurrentTextWindowHandle() {
  return TextWindowHandle(CurrentTextWindow.load());
}

constexpr RequestEntry kRequests[] = {
    {RequestOpenTextWindow, CarryOpenTextWindow, TextWindowHandle, LowestClosedTextWindow},
};

}  // namespace

const SubsystemRecord TextWindowSubsystem = {
    .windowClasses = kClasses,
    .endWaitsAtExit = CancelLineInput,
    .closeAtExit = CloseAllLogs,
    .listWindowsToSnapTo = ListTextWindows,
    .holdsMessage = HoldsTypedCharacter,
    .lineInputRunning = LineInputRunning,
    .listWindowInfo = ListTextWindowInfo,
    .currentTextWindow = CurrentTextWindowHandle,
    .requests = kRequests,
    .imageCommands = ImageWindowPromptCommands(),
};
