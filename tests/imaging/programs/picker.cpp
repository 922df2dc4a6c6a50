// Test user program: the point pickers on a 32-bit image (slot 0, 160 x 120) and an 8-bit one
// (slot 1, 160 x 120), both filled with a lopsided gradient so that a rubber band left behind
// or a missed pixel shows in their saved pixels. Start runs a loop that polls the Button Box:
// each button runs one picker on the slot typed into Input Box item 0 and shows its outcome as
// that item's label, "<button> <result> <outputs...>" ("rect 0 10 40 50 60"). "zoomed point"
// shows the slot at 200 % first. Stop ends the loop, after the pick it ended.
#include <cstdio>

#include "guvkit.h"
#include "imaging/point_pickers.h"

namespace {

void PaintGradient(int slot) {
  GUV_SelectImage(slot);
  const ImageSlot& image = ImageSlotTable[slot];
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      GUV_SetPixel(x, y, image.depth == 32 ? (x << 16) | ((y * 2) << 8) | 0x30 : (x + y) & 0xFF);
    }
  }
  GUV_ShowImage(slot);
}

// The outputs a picker set, after its result.
struct Outcome {
  const char* picker;
  int result;
  int outputs[4];
  int count;
};

void ShowOutcome(const Outcome& outcome) {
  char text[64];
  int n = std::snprintf(text, sizeof text, "%s %d", outcome.picker, outcome.result);
  for (int i = 0; i < outcome.count; ++i) {
    n += std::snprintf(text + n, sizeof text - n, " %d", outcome.outputs[i]);
  }
  GUV_SetInputBoxTitle(0, text);
}

// Buttons in Button Box order.
enum Button {
  kPoint,
  kRow,
  kColumn,
  kPlace,
  kPlaceSmall,
  kRect,
  kLine,
  kCircle,
  kZoomedPoint,
  kCount
};
constexpr const char* kTitles[kCount] = {"point", "row",  "column", "place",       "place small",
                                         "rect",  "line", "circle", "zoomed point"};

Outcome RunPicker(int button, int slot) {
  Outcome o{kTitles[button], 0, {}, 2};
  int* v = o.outputs;
  switch (button) {
    case kPoint:
      o.result = PickPoint(slot, &v[0], &v[1]);
      break;
    case kRow:
      o.result = PickRow(slot, &v[0], &v[1]);
      break;
    case kColumn:
      o.result = PickColumn(slot, &v[0], &v[1]);
      break;
    case kPlace:
      o.result = PickPlacement(slot, 21, 11, &v[0], &v[1]);
      break;
    case kPlaceSmall:
      o.result = PickPlacement(slot, 8, 12, &v[0], &v[1]);
      break;
    case kRect:
      o.result = PickRectangle(slot, &v[0], &v[1], &v[2], &v[3]);
      o.count = 4;
      break;
    case kLine:
      o.result = PickLine(slot, &v[0], &v[1], &v[2], &v[3]);
      o.count = 4;
      break;
    case kCircle:
      o.result = PickCircle(slot, &v[0], &v[1], &v[2]);
      o.count = 3;
      break;
    default:
      GUV_SetZoom(slot, 200);
      o.result = PickPoint(slot, &v[0], &v[1]);
      break;
  }
  return o;
}

void RunButton(int button) {
  ShowOutcome(RunPicker(button, GUV_GetInputBoxInt(0)));
}

}  // namespace

void UserSetup() {
  GUV_CreateImage(0, "colour", 0, 500, 160, 120, 100);
  PaintGradient(0);
  GUV_CreateImage8(1, "indexed", 400, 500, 160, 120, 100);
  PaintGradient(1);
  GUV_OpenInputBox(600, 0, 1);
  GUV_SetInputBoxTitle(0, "slot");
  GUV_OpenButtonBox(900, 0, 3, 3);
  for (int i = 0; i < kCount; ++i) GUV_SetButtonBoxTitle(i, kTitles[i]);
}

void UserMain() {
  do {
    for (int button = 0; button < kCount; ++button) {
      if (GUV_GetButtonBoxPress(button) != 0) RunButton(button);
    }
  } while (GUV_Wait(5) == 0);
}
