#include "app/input_box_sync.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/field_reading.h"
#include "app/image_access.h"
#include "app/input_items.h"
#include "app/parameter_limits.h"
#include "app/refusal_words.h"
#include "app/render_modes.h"
#include "app/view_position.h"
#include "app/window_sizes.h"
#include "app/work_images.h"
#include "guvkit.h"

namespace {

struct IntField {
  InputItem item;
  const char* name;
  int lowest;
  int highest;
};

const IntField kPicNumField = {kPicNumItem, "Pic_num", kMinPicNum, kMaxPicNum};

// What the pass turned back or read otherwise, said once its renders are done, since a render
// clears the Text Window.
std::vector<Words> Unsaid;

void SayUnsaid() {
  for (const Words& words : Unsaid) Say(words);
  Unsaid.clear();
}

std::string NoWindowLimit(int) {
  return {};
}

// The item shows `kept` again, and the end of the pass says why.
void TurnBack(const IntField& f, const FieldReading& reading, const std::string& why, int kept) {
  GUV_SetInputBoxInt(f.item, kept);
  Unsaid.push_back(
      TurnedBackWords(f.name, reading, RangeText(f.lowest, f.highest), why, std::to_string(kept)));
}

// Whether integer item `f` holds a new value other than `field`, read into *typed. A text that
// plainly says `field` is nothing new, and so is a closed box, which nobody types into. A value
// outside the field's range, or one for which `whyNot` says why the windows cannot be made, is
// turned back: the item shows `field` again. A value read from a text that says more than the
// number is taken and the item shows it plainly. Either is said in the Text Window and on the
// status line.
template <typename WhyNot>
bool TakeTyped(const IntField& f, int field, WhyNot whyNot, int* typed) {
  const FieldReading reading = ReadIntItem(f.item);
  if (!reading.held || (reading.plain && reading.value == field)) return false;
  const int value = static_cast<int>(reading.value);
  const bool inside = reading.numeric && value >= f.lowest && value <= f.highest;
  const std::string why = inside ? whyNot(value) : std::string();
  if (!inside || !why.empty()) {
    TurnBack(f, reading, why, field);
    return false;
  }
  if (!reading.plain) {
    GUV_SetInputBoxInt(f.item, value);
    Unsaid.push_back(ReadOtherwiseWords(f.name, reading, RangeText(f.lowest, f.highest)));
  }
  *typed = value;
  return value != field;
}

std::string WhyNoWindowsForPicNum(int picNum) {
  return WhyWindowsCannotBeMade(App.width, App.height, picNum, App.scale);
}

void SyncViewNum() {
  int v;
  if (!TakeTyped({kViewNumItem, "View_num", kMinViewNum, App.pic_num}, App.view_field,
                 NoWindowLimit, &v)) {
    return;
  }
  App.view_num = App.view_field = v;
  HoldViewPos();
  RenderFull();
}

// A count below 2 is turned back like a bad width.
void SyncPicNum() {
  int p;
  if (!TakeTyped(kPicNumField, App.pic_field, WhyNoWindowsForPicNum, &p)) return;
  if (p < App.view_num) {
    App.view_num = App.view_field = p;
    GUV_SetInputBoxInt(kViewNumItem, p);
  }
  App.picture_width = ImageSlotTable[kSourceSlot].width / p;
  App.pic_num = p;
  App.source_height = ImageSlotTable[kSourceSlot].height;
  RebuildWorkImages();
  App.pic_field = p;
  HoldViewPos();
  RenderFull();
}

std::string PitchRange() {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f-%.1f", kMinPitch, kMaxPitch);
  return text;
}

// A pitch that is not a number or lies outside what the buttons reach is turned back too:
// STABLE's lens walk would not end for it.
void SyncPitch() {
  const FieldReading reading = ReadDoubleItem(kPitchItem);
  if (!reading.held || (reading.plain && reading.value == App.pitch_field)) return;
  if (!reading.numeric || !IsAcceptedPitch(reading.value)) {
    GUV_SetInputBoxDouble(kPitchItem, App.pitch_field);
    Unsaid.push_back(
        TurnedBackWords("Pitch", reading, PitchRange(), "", ValueText(App.pitch_field)));
    return;
  }
  if (!reading.plain) {
    GUV_SetInputBoxDouble(kPitchItem, reading.value);
    Unsaid.push_back(ReadOtherwiseWords("Pitch", reading, PitchRange()));
  }
  if (reading.value == App.pitch_field) return;
  App.pitch = App.pitch_field = reading.value;
  RenderFull();
}

// The windows are checked with the other size as it stands, typed in this pass or not.
void SyncSize(const IntField& f, int* value, int* field) {
  const bool isWidth = f.item == kWidthItem;
  const auto whyNot = [isWidth](int typed) {
    return WhyWindowsCannotBeMade(isWidth ? typed : App.width, isWidth ? App.height : typed,
                                  App.pic_num, App.scale);
  };
  int typed;
  if (!TakeTyped(f, *field, whyNot, &typed)) return;
  *value = *field = typed;
  App.size_changed = true;
}

int ItemInt(InputItem item) {
  return static_cast<int>(ReadIntItem(item).value);
}

}  // namespace

void SynchroniseWithInputBox() {
  SyncViewNum();
  SyncPicNum();
  SyncPitch();
  SyncSize({kWidthItem, "Width", kMinWidth, kMaxWidth}, &App.width, &App.width_field);
  SyncSize({kHeightItem, "Height", kMinHeight, kMaxHeight}, &App.height, &App.height_field);
  if (App.size_changed) {
    RebuildWorkImages();
    GUV_ResizeImage(kResultSlot, App.width, App.height);
    RenderFull();
    App.size_changed = false;
  }
  SayUnsaid();
}

// The *_field values stay: the first pass applies what Start read once more. What Start turns
// back (a picture count for which the windows cannot be made at the size read, too) stays in
// its field for that pass to turn back and say, after the renders that would clear the word.
void ReadStartParameters() {
  const int width = ItemInt(kWidthItem);
  if (IsAcceptedWidth(width)) App.width = width;
  const int height = ItemInt(kHeightItem);
  if (IsAcceptedHeight(height)) App.height = height;
  const int picNum = ItemInt(kPicNumItem);
  if (IsAcceptedPicNum(picNum) && WhyNoWindowsForPicNum(picNum).empty()) App.pic_num = picNum;
  const int viewNum = ItemInt(kViewNumItem);
  if (IsAcceptedViewNum(viewNum, App.pic_num)) App.view_num = viewNum;
  App.view_num = std::min(App.view_num, App.pic_num);
  const double pitch = GUV_GetInputBoxDouble(kPitchItem);
  if (IsAcceptedPitch(pitch)) App.pitch = pitch;
  HoldViewPos();
}
