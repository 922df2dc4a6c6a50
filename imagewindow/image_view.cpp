// How an image is shown: its zoom, the stretch mode of its contexts, its colour table and
// its window title.
#include <cstdio>
#include <cstring>

#include "core/ansi_text.h"
#include "core/snap.h"
#include "imagewindow/image_slots.h"
#include "platform/gdi/gdi.h"
#include "platform/window/window.h"

using namespace platform;

void SetImageStretch(HDC dc, int mode) {
  SetStretchBltMode(dc, mode);
  SetBrushOrgEx(dc, 0, 0, nullptr);
}

int GUV_SetZoom(int slot, int zoom) {
  if (!SlotInUse(slot)) return 1;
  ImageSlot& image = ImageSlotTable[slot];
  ImageSlotHandles& handles = ImageSlotHandleTable[slot];
  FittedZoom fitted;
  // Fitted before anything changes, so a refusal leaves the window and slot as they were. The
  // fitted zoom may differ from the request: a 1000 x 1000 image at 300 % under a 3840 x 2160
  // maximum gets 216 %.
  if (!FitDisplayZoom(image.width, image.height, zoom, GetWindowLimits(image.limitMode), &fitted)) {
    return 2;
  }
  RECT outer;
  GetWindowRect(handles.window, &outer);
  // The frame's share is kept by adding only the change in client size: an outer width of 656 with
  // the display going from 640 to 320 becomes 336. This needs the old displayWidth and
  // displayHeight, so they are updated afterwards. SWP_NOMOVE makes the 0, 0 position ignored.
  SetWindowPos(handles.window, nullptr, 0, 0,
               outer.right - outer.left + fitted.displayWidth - image.displayWidth,
               outer.bottom - outer.top + fitted.displayHeight - image.displayHeight,
               SWP_NOMOVE | SWP_NOZORDER | SWP_SHOWWINDOW);
  // Stored before UpdateImageTitle, which formats the title from this field.
  image.zoom = fitted.zoom;
  image.displayWidth = fitted.displayWidth;
  image.displayHeight = fitted.displayHeight;
  RepaintImage(slot);
  UpdateImageTitle(slot);
  RebuildSnapEdges();
  return 0;
}

int GUV_GetStretchMode(int slot) {
  // 0 is no stretch mode, so it cannot be mistaken for a real answer.
  if (!SlotInUse(slot)) return 0;
  return GetStretchBltMode(ImageSlotHandleTable[slot].windowDC);
}

// Modes other than COLORONCOLOR and HALFTONE only repaint.
int GUV_SetStretchMode(int slot, int mode) {
  if (!SlotInUse(slot)) return 1;
  const ImageSlotHandles& handles = ImageSlotHandleTable[slot];
  // Both contexts get the same mode, since GUV_GetStretchMode reads the window's and
  // UpdateImageTitle the memory context's.
  if (mode == COLORONCOLOR || mode == HALFTONE) {
    SetImageStretch(handles.windowDC, mode);
    SetImageStretch(handles.memoryDC, mode);
  }
  RepaintImage(slot);
  UpdateImageTitle(slot);
  return 0;
}

// A count outside 0..256 is held to the table's 256 entries.
int GUV_SetPalette(const void* colours, int count) {
  if (!SlotInUse(CurrentImage)) return 1;
  const ImageSlot& image = ImageSlotTable[CurrentImage];
  const ImageSlotHandles& handles = ImageSlotHandleTable[CurrentImage];
  if (image.depth != 8) return 2;
  // Null is accepted with a count of 0 or less, when no entry is to be read.
  if (!colours && count > 0) return 3;
  const UINT entries = count < 0 ? 0 : count > 256 ? 256 : static_cast<UINT>(count);
  // Writes from entry 0; entries from `entries` upward keep their colours. The pixels are indices
  // and do not change, so the repaint is what makes the new colours show.
  SetDIBColorTable(handles.memoryDC, 0, entries, static_cast<const RGBQUAD*>(colours));
  RepaintImage(CurrentImage);
  return 0;
}

// `colours` must have room for 256 RGBQUADs, 1024 bytes, as the whole table is written whatever
// part was set.
int GUV_GetPalette(void* colours) {
  if (!SlotInUse(CurrentImage)) return 1;
  const ImageSlot& image = ImageSlotTable[CurrentImage];
  const ImageSlotHandles& handles = ImageSlotHandleTable[CurrentImage];
  if (image.depth != 8) return 2;
  if (!colours) return 3;
  GetDIBColorTable(handles.memoryDC, 0, 256, static_cast<RGBQUAD*>(colours));
  return 0;
}

void FormatImageTitle(int slot, char (&title)[kTitleBytes]) {
  const ImageSlot& image = ImageSlotTable[slot];
  char zoom[32];
  std::snprintf(zoom, sizeof zoom, image.depth == 8 ? "(%d%%)[8bit]" : "(%d%%)", image.zoom);
  const int zoomBytes = static_cast<int>(std::strlen(zoom));
  // At 100 % an 8-bit image has the 12-byte suffix "(100%)[8bit]", which leaves 242 bytes for the
  // name.
  const int room = kTitleBytes - 2 - zoomBytes;  // the terminator and a "*"
  const int nameBytes =
      AnsiWholeCharacterBytes(image.name, static_cast<int>(std::strlen(image.name)), room);
  std::memcpy(title, image.name, static_cast<std::size_t>(nameBytes));
  // The extra byte copies the terminator of `zoom`, which ends the title.
  std::memcpy(title + nameBytes, zoom, static_cast<std::size_t>(zoomBytes) + 1);
}

void UpdateImageTitle(int slot) {
  char title[kTitleBytes];
  FormatImageTitle(slot, title);
  // The appended "*" fits because FormatImageTitle keeps a byte free for it: at most 254
  // characters, the star and the terminator make 256.
  if (GetStretchBltMode(ImageSlotHandleTable[slot].memoryDC) == HALFTONE) std::strcat(title, "*");
  SetWindowTextAnsi(ImageSlotHandleTable[slot].window, title);
}
