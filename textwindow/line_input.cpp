// GUV_InputText: one typed line in the current Text Window, with a blinking caret, Backspace,
// wrapping, recall of the last line (Up) and pasting (Ctrl+V).
//
// The loop runs on the caller's thread and takes keys from the ring that the Text Window
// procedure fills on the worker thread (the same thread, unless a Main Window dialogue reads
// on the UI thread). While nothing happens it waits on its queue until the next caret blink;
// storing a key, a pending Up or Ctrl+V, and ending the input from outside wake it.
#include "textwindow/line_input.h"

#include <cstring>

#include "core/clock.h"
#include "core/process_values.h"
#include "core/pumps.h"
#include "core/status_field.h"
#include "core/worker_rests.h"
#include "guvkit.h"
#include "platform/clipboard/clipboard.h"
#include "platform/gdi/gdi.h"
#include "platform/system/system.h"
#include "platform/text/codepage.h"
#include "platform/window/window.h"
#include "textwindow/key_ring.h"
#include "textwindow/text_cells.h"
#include "textwindow/text_log.h"
#include "textwindow/text_window.h"

using namespace platform;

std::atomic<int> LineInputWindow{0};
std::atomic<int> PendingInputAction{0};
char16_t LastInputLine[256];

namespace {

constexpr int kLineUnits = 255;
constexpr DWORD kBlinkMs = 200;
constexpr char16_t kIdeographicSpace = 0x3000;

textwindow::KeyRing KeyRing;
// The thread waiting in GUV_InputText, 0 for none.
std::atomic<DWORD> LineInputThread{0};

// Milliseconds for unsigned comparison.
DWORD Now() {
  return static_cast<DWORD>(NowMs());
}

void WakeLineInput() {
  DWORD thread = LineInputThread;
  if (thread != 0 && thread != GetCurrentThreadId()) WakeThread(thread);
}

// The line being typed and where its rows were left.
struct TypedLine {
  char16_t units[kLineUnits + 1];
  int n = 0;
  int r = 0;  // wrapped rows
  // x at which row i-1 was left, for row i = 1..r. A character can leave two rows (a wide one
  // moved whole to a new row, then no room for the caret after it, in a window narrower than
  // three cells), so a line of 255 units can have 510 rows.
  int savedX[2 * kLineUnits + 1];
};

// Moves the output position to the start of the next row, scrolling the window (and
// invalidating all of it) when that row would not fit.
void NextRow(TextWindowSlot& slot, int index) {
  slot.cursorX = 0;
  slot.cursorY += slot.charHeight;
  if (ScrollTextWindow(index)) InvalidateRect(slot.window, nullptr, FALSE);
}

void EraseLastUnit(TextWindowSlot& slot, TypedLine& line) {
  DrawTextCell(u' ', slot.cursorX, slot.cursorY, 1);
  line.n -= 1;
  int w = textwindow::CellsOf(line.units[line.n]);
  if (line.r > 0 && slot.cursorX == 0) {
    slot.cursorX = line.savedX[line.r];
    line.r -= 1;
    slot.cursorY -= slot.charHeight;
  } else {
    slot.cursorX -= w * slot.charWidth;
  }
  if (w != 2) return;
  DrawTextCell(kIdeographicSpace, slot.cursorX, slot.cursorY, 2);
  // A wide character that had been moved whole to a new row: back to where it did not fit.
  if (line.r > 0 && slot.cursorX == 0 && line.savedX[line.r] >= slot.width) {
    slot.cursorX = line.savedX[line.r] - 2 * slot.charWidth;
    line.r -= 1;
    slot.cursorY -= slot.charHeight;
  }
}

void AppendUnit(TextWindowSlot& slot, int index, TypedLine& line, char16_t c) {
  int w = textwindow::CellsOf(c);
  if (w == 2 && slot.cursorX > slot.width - 2 * slot.charWidth) {
    DrawTextCell(u' ', slot.cursorX, slot.cursorY, 1);
    line.savedX[++line.r] = slot.cursorX + 2 * slot.charWidth;  // above the width: a move
    NextRow(slot, index);
  }
  DrawTextCell(c, slot.cursorX, slot.cursorY, w);
  if (slot.cursorX + w * slot.charWidth > slot.width - slot.charWidth) {
    line.savedX[++line.r] = slot.cursorX;
    NextRow(slot, index);
  } else {
    slot.cursorX += w * slot.charWidth;
  }
  line.units[line.n++] = c;
}

// Carries out a pending Up or Ctrl+V. Outside the lock: the recall sends to the Text Window,
// which may belong to the other thread.
void RunPendingAction(int index) {
  int action = PendingInputAction.exchange(0);
  if (action == 1) {
    HWND window = TextWindowHandle(index);
    if (!window) return;
    for (int i = 0; i < kLineUnits && LastInputLine[i] != 0; ++i) {
      SendMessage(window, WM_CHAR, LastInputLine[i], 0);
    }
  } else if (action == 2) {
    ClipboardToKeyRing();
  }
}

// The line in the ANSI code page, at most 255 bytes, cut at a character boundary.
void ToAnsi(const TypedLine& line, char* buffer) {
  int length = 0;
  for (int i = 0; i < line.n;) {
    int units = (i + 1 < line.n && line.units[i] >= 0xD800 && line.units[i] < 0xDC00) ? 2 : 1;
    char bytes[8];
    int size = WideCharToMultiByte(CP_ACP, 0, line.units + i, units, bytes, sizeof bytes, nullptr,
                                   nullptr);
    if (length + size > kLineUnits) break;
    std::memcpy(buffer + length, bytes, static_cast<std::size_t>(size));
    length += size;
    i += units;
  }
  buffer[length] = 0;
}

void EndWithEnter(int index, TypedLine& line, char* buffer) {
  LineInputWindow = 0;
  TextWindowGuard guard(TextWindowLock());
  line.units[line.n] = 0;
  std::memcpy(LastInputLine, line.units, sizeof(char16_t) * (line.n + 1));
  ToAnsi(line, buffer);
  if (!IsOpenTextWindow(index)) return;
  TextWindowSlot& slot = TextWindowTable[index];
  DrawTextCell(u' ', slot.cursorX, slot.cursorY, 1);
  NextRow(slot, index);
  LogText(index, buffer, std::strlen(buffer));
  LogText(index, "\n", 1);
}

// Waits for the thread's queue, a wake-up, or the next blink; on the worker, as its rest.
void WaitForInput(DWORD lastBlink, bool onWorker) {
  DWORD elapsed = Now() - lastBlink;
  DWORD wait = elapsed > kBlinkMs ? 1 : kBlinkMs + 1 - elapsed;
  if (onWorker) {
    WaitInWorkerRest(wait);
  } else {
    WaitMessageTimeout(wait);
  }
}

}  // namespace

void CancelLineInput() {
  LineInputWindow = 0;
  WakeLineInput();
}

void DrawTextCell(char16_t character, int x, int y, int cells) {
  TextWindowGuard guard(TextWindowLock());
  if (!IsOpenTextWindow(CurrentTextWindow)) return;
  TextWindowSlot& slot = TextWindowTable[CurrentTextWindow];
  TextOut(slot.bufferDC, x, y, &character, 1);
  RECT cell = {x, y, x + cells * slot.charWidth, y + slot.charHeight};
  InvalidateRect(slot.window, &cell, FALSE);
}

void DrawInputCaret(int phase) {
  TextWindowGuard guard(TextWindowLock());
  if (!IsOpenTextWindow(CurrentTextWindow)) return;
  TextWindowSlot& slot = TextWindowTable[CurrentTextWindow];
  DrawTextCell(phase == 1 ? u'_' : u' ', slot.cursorX, slot.cursorY, 1);
}

void ClipboardToKeyRing() {
  if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(nullptr)) return;
  HGLOBAL block = GetClipboardData(CF_UNICODETEXT);
  const auto* text = static_cast<const char16_t*>(GlobalLock(block));
  std::size_t units = GlobalSize(block) / sizeof(char16_t);
  for (std::size_t i = 0; text && i < units; ++i) {
    char16_t unit = text[i];
    if (unit == 0 || unit == u'\n' || unit == u'\r' || !KeyRing.Store(unit)) break;
  }
  if (text) GlobalUnlock(block);
  CloseClipboard();
  WakeLineInput();
}

bool LineInputRingFull() {
  return LineInputWindow != 0 && KeyRing.Full();
}

void LineInputChar(WPARAM character) {
  if (LineInputWindow == 0 || GetKeyState(VK_CONTROL) < 0) return;
  KeyRing.Store(static_cast<char16_t>(character));
  WakeLineInput();
}

void LineInputKeyDown(WPARAM key) {
  int action = 0;
  if (key == VK_UP) action = 1;
  if (key == 'V' && GetKeyState(VK_CONTROL) < 0) action = 2;
  int none = 0;
  if (action != 0 && PendingInputAction.compare_exchange_strong(none, action)) WakeLineInput();
}

void GUV_InputText(char* buffer) {
  buffer[0] = 0;
  int index = CurrentTextWindow;
  HWND window = TextWindowHandle(index);
  if (!window) return;
  SetForegroundWindow(window);
  SetStatusText("Input text");
  DWORD lastBlink = Now();
  int phase = 1;
  bool caretDue = true;
  TypedLine line;
  LineInputThread = GetCurrentThreadId();
  LineInputWindow = index + 1;
  bool onWorker = GetCurrentThreadId() == WorkerThreadId;
  for (;;) {
    PumpWorkerMessages();
    char16_t key = KeyRing.Take();
    if (key == u'\t') key = u' ';
    if (key == u'\r') break;
    RunPendingAction(index);
    if (LineInputWindow == 0) {
      LineInputThread = 0;
      ShowScreenDepthStatus();
      return;
    }
    {
      TextWindowGuard guard(TextWindowLock());
      if (!IsOpenTextWindow(index)) continue;
      TextWindowSlot& slot = TextWindowTable[index];
      bool typed = key != 0 && key != u'\b' && line.n < kLineUnits;
      bool erased = key == u'\b' && line.n > 0;
      if (erased) EraseLastUnit(slot, line);
      if (typed) AppendUnit(slot, index, line, key);
      if (typed || caretDue) {
        DrawInputCaret(phase);
        caretDue = false;
      }
    }
    if (Now() - lastBlink > kBlinkMs) {
      lastBlink = Now();
      caretDue = true;
      phase = 1 - phase;
    }
    if (key == 0) {
      // Waiting for the user: typed keys still in the ring are work, not rest.
      if (onWorker) NoteWorkerRest();
      WaitForInput(lastBlink, onWorker);
    }
  }
  LineInputThread = 0;
  EndWithEnter(index, line, buffer);
  ShowScreenDepthStatus();
  TellFailedLogWrite();
}
