#include "app/buttons.h"

#include <algorithm>
#include <string>

#include "app/app_state.h"
#include "app/field_reading.h"
#include "app/image_access.h"
#include "app/input_items.h"
#include "app/parameter_limits.h"
#include "app/refusal_words.h"
#include "app/render_modes.h"
#include "app/status_print.h"
#include "app/view_position.h"
#include "app/window_sizes.h"
#include "app/work_images.h"
#include "guvkit.h"
#include "imagewindow/image_save.h"
#include "imagewindow/image_slots.h"
#include "platform/system/system.h"
#include "platform/text/codepage.h"
#include "platform/window/window.h"

namespace {

constexpr int kLastProgramSlot = 8;
constexpr int kPngFormat = 3;
constexpr char kCaptureFile[] = "lenti_test.png";
constexpr int kPathUnits = 4096;

ButtonOutcome GoOn() {
  return ButtonOutcome::kGoOn;
}

ButtonOutcome Full() {
  RenderFull();
  return GoOn();
}

ButtonOutcome Frame() {
  RenderFrame();
  return GoOn();
}

ButtonOutcome StepPitch(double step) {
  App.pitch = std::clamp(App.pitch + step, kMinPitch, kMaxPitch);
  // With the field equal to the new pitch, the synchronisation does not take the step for a typed
  // value and render a second time.
  App.pitch_field = App.pitch;
  GUV_SetInputBoxDouble(kPitchItem, App.pitch);
  return Full();
}

// The source goes as well: the next Start asks for a new one.
ButtonOutcome Break() {
  if (ImageSlotTable[kResultSlot].inUse) {
    platform::RECT rect;
    platform::GetWindowRect(ImageSlotHandleTable[kResultSlot].window, &rect);
    App.result_x = rect.left;
    App.result_y = rect.top;
  }
  App.view_pos = 0;
  for (int slot = kSourceSlot; slot <= kLastProgramSlot; ++slot) {
    if (ImageSlotTable[slot].inUse) GUV_DestroyImage(slot);
  }
  return ButtonOutcome::kBreak;
}

// The file's whole path as the Text Window can show it; the name alone when the current folder
// cannot be read.
std::string ShownPath(const char* name) {
  platform::WCHAR path[kPathUnits];
  const platform::DWORD length =
      platform::GetFullPathName(platform::AnsiToUtf16(name).c_str(), kPathUnits, path, nullptr);
  if (length == 0 || length >= kPathUnits) return name;
  return platform::Utf16ToAnsi(std::u16string_view(path, length));
}

// Every render leaves the result current. The Text Window says where the picture went, since the
// program's current folder is not always where a person would look, and a failed save, since
// the user would otherwise take the older file (kept as it was) for this result.
ButtonOutcome Capture() {
  const int width = ImageSlotTable[kResultSlot].width;
  const int height = ImageSlotTable[kResultSlot].height;
  const ImageSaveResult saved = SaveCurrentImage(width, height, kPngFormat, kCaptureFile);
  if (saved.code != 0) {
    GUV_Printf("%s not saved: %s\n", kCaptureFile, saved.why.c_str());
    return GoOn();
  }
  GUV_Printf("cap: wrote %s (%d x %d)\n", ShownPath(kCaptureFile).c_str(), width, height);
  return GoOn();
}

// The Input Box items get the new counts; the synchronisation of the same pass applies them
// (and rebuilds the work image for a new pic_num).
ButtonOutcome FewerPictures() {
  if (App.pic_num - 1 < kMinPicNum) return GoOn();
  --App.pic_num;
  // view_num may not exceed pic_num, or the last position pic_num - view_num would be negative.
  App.view_num = std::min(App.view_num, App.pic_num);
  GUV_SetInputBoxInt(kPicNumItem, App.pic_num);
  HoldViewPos();
  return Full();
}

ButtonOutcome MorePictures() {
  if (App.pic_num + 1 > kMaxPicNum) return GoOn();
  const std::string why = WhyWindowsCannotBeMade(App.width, App.height, App.pic_num + 1, App.scale);
  if (!why.empty()) {
    Say(TurnedBackWords("Pic_num", PlainReading(App.pic_num + 1), RangeText(kMinPicNum, kMaxPicNum),
                        why, std::to_string(App.pic_num)));
    return GoOn();
  }
  ++App.pic_num;
  GUV_SetInputBoxInt(kPicNumItem, App.pic_num);
  return Full();
}

ButtonOutcome FewerViews() {
  if (App.view_num - 1 < kMinViewNum) return GoOn();
  --App.view_num;
  GUV_SetInputBoxInt(kViewNumItem, App.view_num);
  return Full();
}

ButtonOutcome MoreViews() {
  if (App.view_num + 1 > App.pic_num) return GoOn();
  ++App.view_num;
  GUV_SetInputBoxInt(kViewNumItem, App.view_num);
  // Another view shortens the range without loop: with 4 pictures, going from 2 to 3 views moves
  // the last position from 2 to 1. FewerViews widens the range and needs no such step.
  HoldViewPos();
  return Full();
}

ButtonOutcome ToggleAntiAliasing() {
  App.aa = !App.aa;
  return Full();
}

// A mode whose work image cannot be made is refused, and the mode stays.
bool ScaleCanBeUsed(const char* mode, int scale) {
  const std::string why = WhyWindowsCannotBeMade(App.width, App.height, App.pic_num, scale);
  if (why.empty()) return true;
  Say(RefusedWords(mode, why));
  return false;
}

ButtonOutcome UsePrint() {
  if (App.render_mode == kRenderPrint) return GoOn();
  if (!ScaleCanBeUsed("prn", 1)) return GoOn();
  App.render_mode = kRenderPrint;
  App.scale = 1;
  RebuildWorkImages();
  return Full();
}

// BETA and STABLE share the work image of scale 3.
ButtonOutcome UseSubpixelMode(int mode) {
  if (App.render_mode == mode) return GoOn();
  if (App.scale == 1 && !ScaleCanBeUsed(mode == kRenderBeta ? "Beta" : "stable", 3)) {
    return GoOn();
  }
  App.render_mode = mode;
  if (App.scale == 1) {
    App.scale = 3;
    RebuildWorkImages();
  }
  return Full();
}

ButtonOutcome PreviousPosition() {
  --App.view_pos;
  if (App.loop) {
    if (App.view_pos < 0) App.view_pos = App.pic_num - 1;
    return Frame();
  }
  // At an end the step is undone and nothing is drawn, as the picture would be the same.
  if (App.view_pos < 0) {
    App.view_pos = 0;
    return GoOn();
  }
  return Frame();
}

ButtonOutcome NextPosition() {
  ++App.view_pos;
  if (App.loop) {
    if (App.view_pos >= App.pic_num) App.view_pos = 0;
    return Frame();
  }
  // With 4 pictures and 2 views the last position is 2; with as many views as pictures it is 0 and
  // the position cannot move without loop.
  if (App.view_pos > App.pic_num - App.view_num) {
    App.view_pos = App.pic_num - App.view_num;
    return GoOn();
  }
  return Frame();
}

// The work window is resampled in place and not shown again.
ButtonOutcome UseKernel(int mode) {
  if (App.resample_mode == mode) return GoOn();
  App.resample_mode = mode;
  // The source width counts whole pictures only, leaving out the columns lost when it was divided
  // by pic_num. The maps do not depend on the work image, so Frame is enough.
  ResampleSource(App.pic_num * App.picture_width, App.scale * App.pic_num * App.width);
  return Frame();
}

ButtonOutcome ToggleLoop() {
  App.loop = !App.loop;
  // Loop allows positions up to pic_num - 1, which can lie beyond the last one without it.
  if (!App.loop) App.view_pos = std::min(App.view_pos, App.pic_num - App.view_num);
  PrintStatus();
  return GoOn();
}

ButtonOutcome NextDemoState() {
  // State 0 is off, 1 waits between frames and 2 runs without a wait. While it runs, each frame's
  // render prints the status, so only the return to 0 prints it here.
  App.demo = (App.demo + 1) % 3;
  if (App.demo == 0) PrintStatus();
  return GoOn();
}

}  // namespace

// The index is the button's number in the Button Box, so the untitled entry must stay to keep LOOP
// at 24 and DEMO at 25.
const Button kButtons[kButtonCount] = {
    {"pitch-", [] { return StepPitch(-0.1); }},
    {"pitch+", [] { return StepPitch(0.1); }},
    {"pitch-0.01", [] { return StepPitch(-0.01); }},
    {"pitch+0.01", [] { return StepPitch(0.01); }},
    {"pitch-0.001", [] { return StepPitch(-0.001); }},
    {"pitch+0.001", [] { return StepPitch(0.001); }},
    {"break", Break},
    {"cap", Capture},
    {"pic-", FewerPictures},
    {"pic+", MorePictures},
    {"view-", FewerViews},
    {"view+", MoreViews},
    {"AA", ToggleAntiAliasing},
    {"prn", UsePrint},
    {"Beta", [] { return UseSubpixelMode(kRenderBeta); }},
    {"stable", [] { return UseSubpixelMode(kRenderStable); }},
    {"pos--", PreviousPosition},
    {"pos++", NextPosition},
    {"BLI_GUV", [] { return UseKernel(kResampleBilinear); }},
    {"BCI_GUV", [] { return UseKernel(kResampleBicubic); }},
    {"BLI_1", [] { return UseKernel(kResampleBilinear01); }},
    {"BLI_2", [] { return UseKernel(kResampleBilinear02); }},
    {"Nearest", [] { return UseKernel(kResampleNearest); }},
    {nullptr, GoOn},
    {"LOOP", ToggleLoop},
    {"DEMO", NextDemoState},
};
