// GUV_Printf: formatted text into the current Text Window, wrapped, scrolled and logged.
#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "core/pumps.h"
#include "guvkit.h"
#include "platform/gdi/gdi.h"
#include "platform/text/codepage.h"
#include "platform/window/window.h"
#include "textwindow/output_frames.h"
#include "textwindow/text_cells.h"
#include "textwindow/text_log.h"
#include "textwindow/text_window.h"

using namespace platform;

namespace {

constexpr int kFormatBytes = 4096;
constexpr int kWideUnits = 4096;

// Draws `count` units of `text` at the output position of Text Window `index`, moving it.
void LayOut(int index, const char16_t* text, int count) {
  TextWindowSlot& slot = TextWindowTable[index];
  // The callbacks keep the slot's position in step with the walk: a run is drawn at cursorX, which
  // stays at the run's start until newLine resets it to 0. The x returned is stored only at the
  // end, so the next output continues on the same row.
  slot.cursorX = textwindow::LayOutText(
      text, static_cast<std::size_t>(count), slot.cursorX, slot.width, slot.charWidth,
      [&](std::size_t first, std::size_t n) {
        TextOut(slot.bufferDC, slot.cursorX, slot.cursorY, text + first, static_cast<int>(n));
      },
      [&] {
        slot.cursorY += slot.charHeight;
        slot.cursorX = 0;
        ScrollTextWindow(index);
      });
}

}  // namespace

void GUV_Printf(const char* format, ...) {
  int index;
  {
    TextWindowGuard guard(TextWindowLock());
    index = CurrentTextWindow;
    if (!IsOpenTextWindow(index)) return;
    char text[kFormatBytes];
    va_list args;
    va_start(args, format);
    int length = std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    if (length < 0) return;
    if (length >= kFormatBytes) length = kFormatBytes - 1;
    char16_t wide[kWideUnits];
    int units = length > 0 ? MultiByteToWideChar(CP_ACP, 0, text, length, wide, kWideUnits) : 0;
    LogText(index, text, static_cast<std::size_t>(length));
    LayOut(index, wide, units);
    InvalidateRect(TextWindowTable[index].window, nullptr, FALSE);
  }
  TellFailedLogWrite();
  // Messages are taken with every line, so that Stop and input are seen at once; the paint
  // only once a frame (output_frames.h).
  if (TakeOutputFrame()) {
    PumpWorkerMessages();
  } else {
    PumpWorkerMessagesButPaint();
    ShowOutputByDeadline(index);
  }
}

int ScrollTextWindow(int index) {
  TextWindowGuard guard(TextWindowLock());
  TextWindowSlot& slot = TextWindowTable[index];
  if (slot.cursorY + slot.charHeight < slot.height) return 0;
  const int lineTop = slot.cursorY - slot.charHeight;
  // The fill below is as tall as the new line's top plus a line, and so reaches the bottom of
  // the buffer in all but very low windows. The rows it covers may as well move up with the
  // rest: a move of all rows but one line's is a rotation with only that line copied back.
  const int fillEnd = std::min(slot.height, lineTop + slot.cursorY);
  const int moved = std::max(lineTop, std::min(fillEnd, slot.height - slot.charHeight));
  BitBlt(slot.bufferDC, 0, 0, slot.width, moved, slot.bufferDC, 0, slot.charHeight, SRCCOPY);
  slot.cursorY = lineTop;
  PatBlt(slot.bufferDC, 0, slot.cursorY, slot.width, slot.cursorY + slot.charHeight, PATCOPY);
  return 1;
}
