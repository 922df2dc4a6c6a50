/*
 * Returns an open current text window's cursor to the left edge under the lock, then prints the
 * counter after releasing it.
 */
#include "app/resample_frame.h"
#include "guvkit.h"
#include "textwindow/text_window.h"

void PrintResampleProgress(int row, int height) {
  {
    const TextWindowGuard guard(TextWindowLock());
    const int current = CurrentTextWindow.load();
    if (IsOpenTextWindow(current)) {
      TextWindowSlot& slot = TextWindowTable[current];
      if (slot.charWidth < slot.width) slot.cursorX = 0;
    }
  }
  GUV_Printf("%4d/%4d", row, height);
}
