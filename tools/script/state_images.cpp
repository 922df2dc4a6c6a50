// The Image Windows' part of the state: the current image, the selection stack, whether a
// point pick runs, and every image in use. The slot table belongs to the worker thread and is not
// atomic: it is read while the program is at rest (after `settle`), when the worker writes nothing.
#include "core/point_picking_flag.h"
#include "guvkit.h"
#include "imagewindow/image_slots.h"
#include "platform/text/codepage.h"
#include "platform/window/inspect.h"
#include "platform/window/window.h"
#include "tools/script/state.h"

namespace {

std::string Utf8FromAnsi(const char* ansi) {
  return platform::Utf16ToUtf8(platform::AnsiToUtf16(ansi));
}

Json ImageJson(int slot) {
  const ImageSlot& image = ImageSlotTable[slot];
  const ImageSlotHandles& handles = ImageSlotHandleTable[slot];
  platform::inspect::WindowInfo window;
  platform::inspect::Describe(handles.window, &window);
  Json entry = Json::EmptyObject();
  entry.Set("slot", slot);
  entry.Set("name", Utf8FromAnsi(image.name));
  entry.Set("depth", image.depth);
  entry.Set("width", image.width);
  entry.Set("height", image.height);
  entry.Set("zoom", image.zoom);
  entry.Set("displayWidth", image.displayWidth);
  entry.Set("displayHeight", image.displayHeight);
  entry.Set("limitMode", image.limitMode);
  entry.Set("stretchMode", GUV_GetStretchMode(slot));
  entry.Set("title", platform::Utf16ToUtf8(window.title));
  entry.Set("rect", RectJson(window.rect));
  return entry;
}

}  // namespace

void WriteImageSelectionState(Json* state) {
  state->Set("currentImage", CurrentImage);
  Json stack = Json::EmptyArray();
  for (int depth = 0; depth < kSelectionDepth; ++depth) stack.Push(SelectionStack.At(depth));
  state->Set("selectionStack", std::move(stack));
}

void WritePointPickingState(Json* state) {
  state->Set("pointPicking", PointPickingActive.load());
}

// The slot table belongs to the worker and is not atomic: it is read while the program is at
// rest (after settle), with the in-use flags under their lock.
void WriteImagesState(Json* state) {
  Json images = Json::EmptyArray();
  std::lock_guard guard(ImageSlotUseLock());
  for (int slot = 0; slot < kImageSlotCount; ++slot) {
    if (ImageSlotTable[slot].inUse) images.Push(ImageJson(slot));
  }
  state->Set("images", std::move(images));
}
