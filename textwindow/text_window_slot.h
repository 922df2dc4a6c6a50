// The record of one Text Window and its colour stack.
#pragma once

#include <memory>

#include "platform/system/appending_file.h"
#include "platform/types.h"

constexpr int kTextWindowCount = 256;
constexpr int kColourStackDepth = 8;

// Fields in the framework's documented order. Colours are 0x00RRGGBB.
struct TextWindowSlot {
  int open = 0;
  int width = 0;  // client size = back buffer size
  int height = 0;
  int cursorX = 0;  // output position; cursorY is the top of the current line
  int cursorY = 0;
  int charWidth = 0;
  int charHeight = 0;
  int textColour = 0;
  int backColour = 0;  // behind drawn characters only; empty buffer area stays black
  int textColourStack[kColourStackDepth] = {};  // entry 0 most recent
  int backColourStack[kColourStackDepth] = {};
  platform::HWND window = nullptr;
  platform::HDC bufferDC = nullptr;
  platform::HDC windowDC = nullptr;
  platform::HBITMAP bufferBitmap = nullptr;
  platform::HBITMAP previousBitmap = nullptr;
  int logState = 0;  // 0 no log, 1 logging, 2 paused (file open)
  std::unique_ptr<platform::AppendingFile> logFile;
};

namespace textwindow {

// Saves the current colours on the stack (its oldest entry is lost) and makes `back` and
// `text` current.
inline void PushColourPair(TextWindowSlot& slot, int back, int text) {
  for (int n = kColourStackDepth - 1; n > 0; --n) {
    slot.textColourStack[n] = slot.textColourStack[n - 1];
    slot.backColourStack[n] = slot.backColourStack[n - 1];
  }
  slot.textColourStack[0] = slot.textColour;
  slot.backColourStack[0] = slot.backColour;
  slot.textColour = text;
  slot.backColour = back;
}

// Makes the most recent saved colours current. The oldest entry stays, so popping more often
// than pushing repeats the oldest colours.
inline void PopColourPair(TextWindowSlot& slot) {
  slot.textColour = slot.textColourStack[0];
  slot.backColour = slot.backColourStack[0];
  for (int n = 0; n < kColourStackDepth - 1; ++n) {
    slot.textColourStack[n] = slot.textColourStack[n + 1];
    slot.backColourStack[n] = slot.backColourStack[n + 1];
  }
}

// Every entry of both stacks holds the current colours (a window just opened).
inline void FillColourStacks(TextWindowSlot& slot) {
  for (int n = 0; n < kColourStackDepth; ++n) {
    slot.textColourStack[n] = slot.textColour;
    slot.backColourStack[n] = slot.backColour;
  }
}

}  // namespace textwindow
