// Opening, closing, titles and press counters of the Button Box.
#include "boxes/button_box.h"

#include "boxes/box_window.h"

#include <cstdint>
#include <cstdio>

#include "core/ansi_text.h"
#include "core/process_values.h"
#include "core/snap.h"
#include "guvkit.h"
#include "platform/controls/controls.h"
#include "platform/dialog/message_box.h"
#include "platform/window/window.h"

using namespace platform;

ButtonBoxState ButtonBox;

int ButtonBoxPresses(int index) {
  return ButtonBox.presses[index].load();
}

namespace {

constexpr DWORD kButtonStyle = WS_CHILD | WS_VISIBLE | BS_MULTILINE;

// The window test matters because count outlives the box: without it a closed box's old indices
// would still pass.
bool IsButton(int index) {
  return ButtonBox.window && index >= 0 && index < ButtonBox.count;
}

}  // namespace

// With 3 columns of 98 x 26 buttons, index 4 falls in column 1, row 1, at (106, 34). nx must not
// be zero here.
POINT ButtonBoxPlace(int index) {
  const int column = index % ButtonBox.nx;
  const int row = index / ButtonBox.nx;
  return {4 + column * (ButtonBox.buttonWidth + 4), 4 + row * (ButtonBox.buttonHeight + 4)};
}

void GUV_OpenButtonBox(int x, int y, int nx, int ny) {
  // Multiplied in 64 bits, since 65536 x 65536 would overflow an int and could slip past the
  // limit.
  if (ButtonBox.window || nx <= 0 || ny <= 0 || std::int64_t{nx} * ny > kButtonBoxMaxButtons)
    return;
  ButtonBox.nx = nx;
  ButtonBox.ny = ny;
  ButtonBox.count = nx * ny;
  ButtonBox.window =
      CreateBoxWindow(u"guv_bb", u"ButtonBox", x, y, nx * (ButtonBox.buttonWidth + 4) + 4,
                      ny * (ButtonBox.buttonHeight + 4) + 4);
  for (int i = 0; i < ButtonBox.count; ++i) {
    WCHAR wide[kTextUnits];
    NumberedText("%d", i, wide);
    const POINT at = ButtonBoxPlace(i);
    ButtonBox.button[i] = CreateWindowEx(
        0, u"BUTTON", wide, kButtonStyle, at.x, at.y, ButtonBox.buttonWidth, ButtonBox.buttonHeight,
        ButtonBox.window, reinterpret_cast<HMENU>(static_cast<std::intptr_t>(kButtonIdBase + i)),
        nullptr, nullptr);
    // An earlier box may have left presses here that were not taken.
    ButtonBox.presses[i] = 0;
  }
  RebuildSnapEdges();
  UpdateWindow(ButtonBox.window);
  SetForegroundWindow(ButtonBox.window);
}

void GUV_CloseButtonBox() {
  if (!ButtonBox.window) return;
  if (!DestroyWindow(ButtonBox.window)) {
    MessageBox(MainWindowHandle, u"DestroyWindow[BB] error", u"GUVKIT error!", MB_ICONERROR);
  }
  ButtonBox.window = nullptr;
  RebuildSnapEdges();
}

void GUV_SetButtonBoxTitle(int index, const char* title) {
  if (IsButton(index)) SetWindowTextAnsi(ButtonBox.button[index], title ? title : "");
}

int GUV_GetButtonBoxPress(int index) {
  if (!IsButton(index)) return 0;
  // Read and cleared in one atomic step, so a click arriving meanwhile is kept for the next poll.
  // Two clicks give 2, then 0.
  return ButtonBox.presses[index].exchange(0);
}

// The WM_SIZE that follows divides the new area among the buttons: a width of 310 with 3 columns
// gives (310 - 12 - 4) / 3 = 98.
void GUV_ResizeButtonBox(int width, int height) {
  if (ButtonBox.window) ResizeBoxClient(ButtonBox.window, width, height);
}
