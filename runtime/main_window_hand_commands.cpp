/*
 * Carries out the Main Window commands that make something by hand: a pasted image, an Image
 * Window, a Text Window, an input or button box, or the window information. Those that need
 * numbers first ask for Text Window 0, print their questions there and read each answer in turn.
 * The finished values then go out as requests, which the worker carries out. An Exit during a
 * question drops the command before its request is made.
 */
#include "runtime/main_window_hand_commands.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "guvkit.h"
#include "platform/gdi/gdi.h"
#include "platform/window/window.h"
#include "runtime/main_window.h"
#include "runtime/request_channel.h"
#include "runtime/subsystem_calls.h"

namespace {

// Prints `prompt` and reads the answer as atoi does; nothing once Exit ended the input.
std::optional<int> AskNumber(const char* prompt) {
  GUV_Printf("%s", prompt);
  char answer[256] = {};
  GUV_InputText(answer);
  if (ExitState.load() != 0) return std::nullopt;
  // atoi gives 12 for "12ab" and 0 for an answer that does not begin with a number, so callers
  // cannot tell the latter from a typed 0.
  return std::atoi(answer);
}

std::string SlotName(int slot) {
  char name[256];
  std::snprintf(name, sizeof name, "%03d", slot);
  return name;
}

}  // namespace

void PasteAsNewImage() {
  // The shortcut reaches this function even while the menu item is greyed, so the run is checked
  // here again.
  if (Running.load() == 1) return;
  platform::HBITMAP bitmap = ReadClipboardBitmap();
  if (!bitmap) return;
  platform::BITMAP size{};
  platform::GetObject(bitmap, sizeof size, &size);
  for (int slot = 0; slot < kImageSlotCount; ++slot) {
    // Any result but 0 moves on to the next slot, whatever the reason for the refusal.
    if (AskCreateImage(slot, SlotName(slot).c_str(), size.bmWidth, size.bmHeight, 32) == 0) {
      // The worker takes the bitmap over; showing gives it back the image current before.
      AskPasteBitmap(bitmap);
      AskShowImage(slot);
      return;
    }
  }
  // Reached when no slot took the picture: the bitmap was never handed over and is still owned
  // here.
  platform::DeleteObject(bitmap);
}

void CreateImageWindowByHand() {
  AskOpenTextWindow(0);
  GUV_Printf("Creating ImageWindow...\n");
  const std::optional<int> width = AskNumber(" Width=");
  if (!width) return;
  const std::optional<int> height = AskNumber("Height=");
  if (!height) return;
  const std::optional<int> bits = AskNumber("Bit[32 or 8]=");
  // Depths other than 32 and 8 end the command silently, including the 0 that a non-numeric answer
  // gives.
  if (!bits || (*bits != 32 && *bits != 8)) return;
  // The slot is looked up after the questions, so it reflects what is free once the user has
  // answered.
  const int slot = LowestFreeIndex(RequestCreateImage);
  if (slot < 0) return;
  AskCreateImage(slot, SlotName(slot).c_str(), *width, *height, *bits);
}

void OpenTextWindowByHand() {
  const int index = LowestFreeIndex(RequestOpenTextWindow);
  if (index >= 0) AskOpenTextWindow(index);
}

void OpenInputBoxByHand() {
  AskOpenTextWindow(0);
  GUV_Printf("Creating InpuxBox...\n");
  // An input ended by Exit gives no value and opens no box, while an answer of 0 is still passed
  // on.
  if (const std::optional<int> items = AskNumber("How many items? >")) AskOpenInputBox(*items);
}

void OpenButtonBoxByHand() {
  AskOpenTextWindow(0);
  GUV_Printf("Creating ButtonBox...\n");
  const std::optional<int> columns = AskNumber("Number[X]=>");
  if (!columns) return;
  if (const std::optional<int> rows = AskNumber("Number[Y]=>")) AskOpenButtonBox(*columns, *rows);
}

// The Text Window prints the information and puts the source on the clipboard on the worker.
void ShowWindowInfoByHand() {
  if (!CurrentTextWindowHandle()) AskOpenTextWindow(0);
  // The handle is read again because the request just made may have supplied the window; if there
  // is still none, nothing is posted.
  if (platform::HWND window = CurrentTextWindowHandle()) {
    platform::PostMessage(window, platform::WM_COMMAND,
                          static_cast<platform::WPARAM>(kCommandWindowInfo), 0);
  }
}
