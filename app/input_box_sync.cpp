#include "input_box_sync.h"

#include <algorithm>
#include <string>

#include "app_state.h"
#include "guvkit.h"
#include "image_access.h"
#include "input_items.h"
#include "parameter_limits.h"
#include "render_modes.h"
#include "view_position.h"
#include "window_sizes.h"
#include "work_images.h"

namespace {

// Whether integer item `item` holds a new value other than `field`, read into *typed. A value
// that `accepts` refuses is turned back: the item shows `field` again.
template <typename Accepts>
bool TakeTyped(InputItem item, int field, Accepts accepts, int* typed) {
  *typed = GUV_GetInputBoxInt(item);
  if (*typed == field) return false;
  if (accepts(*typed)) return true;
  GUV_SetInputBoxInt(item, field);
  return false;
}

void SyncViewNum() {
  int v;
  const auto accepts = [](int typed) { return IsAcceptedViewNum(typed, App.pic_num); };
  if (!TakeTyped(kViewNumItem, App.view_field, accepts, &v)) return;
  App.view_num = App.view_field = v;
  HoldViewPos();
  RenderFull();
}

// Whether the windows can be made with the typed value of `item`; if not, the item shows
// `kept` again and the Text Window says why.
bool WindowsCanBeMade(InputItem item, const char* name, int typed, int kept,
                      const std::string& why) {
  if (why.empty()) return true;
  SayRefused(name, typed, kept, why);
  GUV_SetInputBoxInt(item, kept);
  return false;
}

// A count below 2 (typed, or the 0 of a closed box) is turned back like a bad width.
void SyncPicNum() {
  int p;
  if (!TakeTyped(kPicNumItem, App.pic_field, IsAcceptedPicNum, &p)) return;
  if (!WindowsCanBeMade(kPicNumItem, "Pic_num", p, App.pic_field,
                        WhyWindowsCannotBeMade(App.width, App.height, p, App.scale))) {
    return;
  }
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

// A pitch that is not a number or lies outside what the buttons reach is turned back too:
// STABLE's lens walk would not end for it.
void SyncPitch() {
  const double d = GUV_GetInputBoxDouble(kPitchItem);
  if (d == App.pitch_field) return;
  if (!IsAcceptedPitch(d)) {
    GUV_SetInputBoxDouble(kPitchItem, App.pitch_field);
    return;
  }
  App.pitch = App.pitch_field = d;
  RenderFull();
}

// The windows are checked with the other size as it stands, typed in this pass or not.
void SyncSize(InputItem item, const char* name, bool (*accepts)(int), int* value, int* field) {
  int typed;
  if (!TakeTyped(item, *field, accepts, &typed)) return;
  const bool is_width = item == kWidthItem;
  const std::string why = WhyWindowsCannotBeMade(
      is_width ? typed : App.width, is_width ? App.height : typed, App.pic_num, App.scale);
  if (!WindowsCanBeMade(item, name, typed, *field, why)) return;
  *value = *field = typed;
  App.size_changed = true;
}

}  // namespace

void SynchroniseWithInputBox() {
  SyncViewNum();
  SyncPicNum();
  SyncPitch();
  SyncSize(kWidthItem, "Width", IsAcceptedWidth, &App.width, &App.width_field);
  SyncSize(kHeightItem, "Height", IsAcceptedHeight, &App.height, &App.height_field);
  if (!App.size_changed) return;
  RebuildWorkImages();
  GUV_ResizeImage(kResultSlot, App.width, App.height);
  RenderFull();
  App.size_changed = false;
}

// The *_field values stay: the first pass applies what Start read once more. A picture count
// for which the windows cannot be made at the size read is turned back to the one before.
void ReadStartParameters() {
  const int width = GUV_GetInputBoxInt(kWidthItem);
  if (IsAcceptedWidth(width)) App.width = width;
  const int height = GUV_GetInputBoxInt(kHeightItem);
  if (IsAcceptedHeight(height)) App.height = height;
  const int pic_num = GUV_GetInputBoxInt(kPicNumItem);
  if (IsAcceptedPicNum(pic_num) &&
      WindowsCanBeMade(kPicNumItem, "Pic_num", pic_num, App.pic_num,
                       WhyWindowsCannotBeMade(App.width, App.height, pic_num, App.scale))) {
    App.pic_num = pic_num;
  }
  const int view_num = GUV_GetInputBoxInt(kViewNumItem);
  if (IsAcceptedViewNum(view_num, App.pic_num)) App.view_num = view_num;
  App.view_num = std::min(App.view_num, App.pic_num);
  const double pitch = GUV_GetInputBoxDouble(kPitchItem);
  if (IsAcceptedPitch(pitch)) App.pitch = pitch;
  HoldViewPos();
}
