// GUV_ClearTextWindow: the current Text Window emptied, output back at its top left.
#include "guvkit.h"
#include "platform/gdi/gdi.h"
#include "platform/window/window.h"
#include "textwindow/text_log.h"
#include "textwindow/text_window.h"

void GUV_ClearTextWindow() {
  {
    TextWindowGuard guard(TextWindowLock());
    const int index = CurrentTextWindow;
    if (!IsOpenTextWindow(index)) return;
    TextWindowSlot& slot = TextWindowTable[index];
    platform::PatBlt(slot.bufferDC, 0, 0, slot.width, slot.height, platform::PATCOPY);
    slot.cursorX = 0;
    slot.cursorY = 0;
    platform::InvalidateRect(slot.window, nullptr, platform::FALSE);
    // The log keeps everything printed; a clear shows in it as a line break.
    LogText(index, "\n", 1);
  }
  TellFailedLogWrite();
}
