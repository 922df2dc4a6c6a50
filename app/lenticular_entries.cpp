// The lenticular interlacer: a stereo pair (or pic_num pictures side by side) dropped into
// slot 0 becomes an interlaced image for a slanted lenticular sheet, shown in window 2 and
// re-rendered on every change of the Input Box and the Button Box. Start reading at
// LenticularMain.
#include "app/lenticular_entries.h"

#include <chrono>
#include <string>

#include "app/app_state.h"
#include "app/buttons.h"
#include "app/demo_step.h"
#include "app/image_access.h"
#include "app/input_box_sync.h"
#include "app/input_items.h"
#include "app/program_windows.h"
#include "app/published_state.h"
#include "app/render_modes.h"
#include "app/window_sizes.h"
#include "core/worker_rests.h"
#include "guvkit.h"

namespace {

constexpr int kPollMs = 333;
constexpr int kDemoFrameMs = 10;

struct InputItemSetup {
  const char* title;
  int* value;  // null for the pitch
};

void OpenInputBox() {
  GUV_OpenInputBox(422, 0, kInputItemCount);
  const InputItemSetup items[kInputItemCount] = {{"Width", &App.width},
                                                 {"Height", &App.height},
                                                 {"Pic_num", &App.pic_num},
                                                 {"View_num", &App.view_num},
                                                 {"Pitch", nullptr}};
  for (int i = 0; i < kInputItemCount; ++i) {
    GUV_SetInputBoxTitle(i, items[i].title);
    if (items[i].value) {
      GUV_SetInputBoxInt(i, *items[i].value);
    } else {
      GUV_SetInputBoxDouble(i, App.pitch);
    }
  }
  // A sixth title, which the five-item box has no place for.
  GUV_SetInputBoxTitle(kInputItemCount, "----");
}

void OpenButtonBox() {
  GUV_OpenButtonBox(206, 0, kButtonColumns, kButtonRows);
  for (int i = 0; i < kButtonCount; ++i) {
    if (kButtons[i].title) GUV_SetButtonBoxTitle(i, kButtons[i].title);
  }
}

// Every GUV_Printf("") lets the windows react while the presses are read.
ButtonOutcome PressButtons() {
  for (int i = 0; i < kButtonCount; ++i) {
    GUV_Printf("%s", "");
    if (GUV_GetButtonBoxPress(i) == 0) continue;
    if (kButtons[i].press() == ButtonOutcome::kBreak) return ButtonOutcome::kBreak;
  }
  return ButtonOutcome::kGoOn;
}

// Rests `ms` while the windows go on reacting. GUV_Wait rests until Stop is requested and from
// then on returns at once; the run goes on until "break" or Exit, so the pass then rests on the
// worker's queue itself and lets GUV_Wait pump whatever wakes it. That rest counts once, as a
// GUV_Wait does: the loop reads the boxes only between passes, which the runner's settle
// relies on.
void RestPass(int ms) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point end = Clock::now() + std::chrono::milliseconds(ms);
  bool rested = false;
  for (;;) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now()).count();
    if (left <= 0 || GUV_Wait(static_cast<int>(left)) == 0) return;
    if (!rested) NoteWorkerRest();
    rested = true;
    WaitInWorkerRest(static_cast<platform::DWORD>(left));
  }
}

// Stop does not end the loop: it goes on at its pace, reading the boxes, until "break" or Exit.
void RunControlLoop() {
  DemoDirection direction = DemoDirection::kDown;
  for (;;) {
    if (PressButtons() == ButtonOutcome::kBreak) return;
    SynchroniseWithInputBox();
    PublishAppState();
    if (App.demo == 0) {
      RestPass(kPollMs);
      continue;
    }
    AdvanceDemo(&direction);
    RenderFrame();
    PublishAppState();
    if (App.demo == 1) RestPass(kDemoFrameMs);
  }
}

bool HasSource() {
  return ImageSlotTable[kSourceSlot].inUse && GUV_GetStretchMode(kSourceSlot) != 0;
}

}  // namespace

void LenticularSetup() {
  App = AppState();
  GUV_OpenTextWindow(0, 0, 0, 198, 256);
  OpenButtonBox();
  OpenInputBox();
  GUV_Printf("hello,there!\n");
  PublishAppState();
}

void LenticularMain() {
  ReadStartParameters();
  if (!HasSource()) {
    // "ステレオペア画像をドラッグして下さい": drag a stereo pair image here.
    GUV_Pause(
        "\x83\x58\x83\x65\x83\x8c\x83\x49\x83\x79\x83\x41\x89\xe6\x91\x9c\x82\xf0\x83\x68\x83\x89"
        "\x83\x62\x83\x4f\x82\xb5\x82\xc4\x89\xba\x82\xb3\x82\xa2");
    PublishAppState();
    return;
  }
  const std::string why = WhyWindowsCannotBeMade(App.width, App.height, App.pic_num, App.scale);
  if (!why.empty()) {
    GUV_Printf("Start is refused: %s\n", why.c_str());
    PublishAppState();
    return;
  }
  CreateProgramWindows();
  RenderFull();
  RunControlLoop();
  PublishAppState();
}
