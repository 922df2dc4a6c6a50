// Creating, destroying, showing and re-creating images. An image's pixels are a top-down DIB
// section selected into its memory context, so the pixel routines address the memory directly
// while the graphics system draws into the same pixels.
#include <cstring>
#include <string>

#include "core/ansi_text.h"
#include "core/process_values.h"
#include "core/snap.h"
#include "imagewindow/image_slots.h"
#include "platform/dragdrop/dragdrop.h"
#include "platform/gdi/gdi.h"
#include "platform/window/window.h"

using namespace platform;

namespace {

constexpr int kCreated = 0;
constexpr int kSlotInUse = 1;
constexpr int kCannotFit = 2;
constexpr int kNoBitmap = 3;
constexpr int kSlotOutOfRange = 4;

// No name is an empty one.
char* CopyName(const char* name) {
  if (!name) name = "";
  const std::size_t length = std::strlen(name);
  char* copy = new char[length + 1];
  std::memcpy(copy, name, length + 1);
  return copy;
}

// Header (top-down: negative height) and the grey ramp, entry i = i * 0x010101.
void DescribeBitmap(int width, int height, int depth, BITMAPINFO256* info) {
  info->bmiHeader = {};
  info->bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info->bmiHeader.biWidth = width;
  info->bmiHeader.biHeight = -height;
  info->bmiHeader.biPlanes = 1;
  info->bmiHeader.biBitCount = static_cast<WORD>(depth);
  info->bmiHeader.biCompression = BI_RGB;
  FillGreyRamp(info->bmiColors);
}

// Opens the window and its two device contexts; the title carries no "*", since a new window
// starts in COLORONCOLOR.
void OpenImageWindow(int slot, int x, int y, int outerWidth, int outerHeight) {
  ImageSlotHandles& handles = ImageSlotHandleTable[slot];
  char title[kTitleBytes];
  FormatImageTitle(slot, title);
  WCHAR wideTitle[kTextUnits];
  AnsiToTextUnits(title, wideTitle);
  handles.window =
      CreateWindowEx(0, u"guv_iw", wideTitle, kImageWindowStyle, x == -1 ? CW_USEDEFAULT : x,
                     y == -1 ? CW_USEDEFAULT : y, outerWidth, outerHeight, MainWindowHandle,
                     nullptr, nullptr, nullptr);
  UpdateWindow(handles.window);
  SetForegroundWindow(handles.window);
  DragAcceptFiles(handles.window, TRUE);
  handles.windowDC = GetDC(handles.window);
  SetImageStretch(handles.windowDC, COLORONCOLOR);
  handles.memoryDC = CreateCompatibleDC(handles.windowDC);
  SetImageStretch(handles.memoryDC, COLORONCOLOR);
}

// The worker alone writes `inUse`, and under the lock, so that another thread listing the
// windows sees a slot's use and its window together.
void SetSlotUse(ImageSlot& image, int inUse) {
  THREAD_RULE(OnWorkerThread(), "only the worker writes an image slot's inUse");
  std::lock_guard guard(ImageSlotUseLock());
  image.inUse = inUse;
}

// A free slot has no extent, so that the pixel routines find nothing inside it.
void LeaveFree(ImageSlot& image) {
  SetSlotUse(image, 0);
  image.width = 0;
  image.height = 0;
}

// The half-made window of a failed bitmap is released rather than left on the screen.
void CloseImageWindow(int slot) {
  ImageSlot& image = ImageSlotTable[slot];
  ImageSlotHandles& handles = ImageSlotHandleTable[slot];
  DeleteDC(handles.memoryDC);
  ReleaseDC(handles.window, handles.windowDC);
  delete[] image.name;
  image.name = nullptr;
  DestroyWindow(handles.window);
}

}  // namespace

void FillGreyRamp(RGBQUAD (&ramp)[256]) {
  for (int i = 0; i < 256; ++i) {
    const auto level = static_cast<BYTE>(i);
    ramp[i] = {level, level, level, 0};
  }
}

int CreateImageSlot(int slot, const char* name, int x, int y, int width, int height, int zoom,
                    int depth, int limitMode) {
  if (slot < 0 || slot >= kImageSlotCount) return kSlotOutOfRange;
  ImageSlot& image = ImageSlotTable[slot];
  ImageSlotHandles& handles = ImageSlotHandleTable[slot];
  if (image.inUse) return kSlotInUse;
  if (depth != 32 && depth != 8) return kNoBitmap;
  image.depth = depth;
  image.limitMode = limitMode;
  image.width = width < 1 ? 1 : width;
  image.height = height < 1 ? 1 : height;
  FittedZoom fitted;
  if (!FitDisplayZoom(image.width, image.height, zoom, GetWindowLimits(limitMode), &fitted)) {
    LeaveFree(image);
    return kCannotFit;
  }
  image.displayWidth = fitted.displayWidth;
  image.displayHeight = fitted.displayHeight;
  image.zoom = fitted.zoom;
  RECT outer = {0, 0, fitted.displayWidth, fitted.displayHeight};
  AdjustWindowRect(&outer, kImageWindowStyle, FALSE);
  image.name = CopyName(name);
  OpenImageWindow(slot, x, y, outer.right - outer.left, outer.bottom - outer.top);

  BITMAPINFO256 info;
  DescribeBitmap(image.width, image.height, depth, &info);
  void* bits = nullptr;
  handles.bitmap =
      CreateDIBSection(handles.memoryDC, info.info(), DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!handles.bitmap || !bits) {
    CloseImageWindow(slot);
    LeaveFree(image);
    return kNoBitmap;
  }
  PixelPointerTable[slot] = static_cast<unsigned char*>(bits);
  handles.previousBitmap = SelectObject(handles.memoryDC, handles.bitmap);
  std::memset(bits, 0, static_cast<std::size_t>(ImageStride(depth, image.width)) * image.height);
  SetSlotUse(image, 1);
  RebuildSnapEdges();
  GUV_SelectImage(slot);
  return kCreated;
}

int GUV_CreateImage(int slot, const char* name, int x, int y, int width, int height, int zoom) {
  return CreateImageSlot(slot, name, x, y, width, height, zoom, 32, kLimitScreen);
}

int GUV_CreateImageFL(int slot, const char* name, int x, int y, int width, int height, int zoom) {
  return CreateImageSlot(slot, name, x, y, width, height, zoom, 32, kLimitFree);
}

int GUV_CreateImage8(int slot, const char* name, int x, int y, int width, int height, int zoom) {
  return CreateImageSlot(slot, name, x, y, width, height, zoom, 8, kLimitScreen);
}

int GUV_CreateImage8FL(int slot, const char* name, int x, int y, int width, int height, int zoom) {
  return CreateImageSlot(slot, name, x, y, width, height, zoom, 8, kLimitFree);
}

// CurrentImage and the selection stack are left alone: the current image may now be free.
int GUV_DestroyImage(int slot) {
  if (!SlotInUse(slot)) return 1;
  ImageSlot& image = ImageSlotTable[slot];
  ImageSlotHandles& handles = ImageSlotHandleTable[slot];
  LeaveFree(image);
  PixelPointerTable[slot] = nullptr;
  SelectObject(handles.memoryDC, handles.previousBitmap);
  DeleteObject(handles.bitmap);
  CloseImageWindow(slot);
  return 0;
}

// Draws straight onto the window's context; callable at any time, not only while painting.
int GUV_ShowImage(int slot) {
  if (!SlotInUse(slot)) return 1;
  const ImageSlot& image = ImageSlotTable[slot];
  const ImageSlotHandles& handles = ImageSlotHandleTable[slot];
  if (image.zoom == 100) {
    BitBlt(handles.windowDC, 0, 0, image.width, image.height, handles.memoryDC, 0, 0, SRCCOPY);
  } else {
    StretchBlt(handles.windowDC, 0, 0, image.displayWidth, image.displayHeight, handles.memoryDC, 0,
               0, image.width, image.height, SRCCOPY);
  }
  return 0;
}

// Never keeps or scales content: the new pixels are all 0. The new image is current.
int GUV_ResizeImage(int slot, int width, int height) {
  if (!SlotInUse(slot)) return 1;
  const ImageSlot& image = ImageSlotTable[slot];
  const ImageSlotHandles& handles = ImageSlotHandleTable[slot];
  const std::string name = image.name;
  const int depth = image.depth;
  const int zoom = image.zoom;
  const int stretchMode = GetStretchBltMode(handles.windowDC);
  RECT outer;
  GetWindowRect(handles.window, &outer);
  RGBQUAD colours[256];
  if (depth == 8) GetDIBColorTable(handles.memoryDC, 0, 256, colours);
  GUV_DestroyImage(slot);
  const int created = CreateImageSlot(slot, name.c_str(), outer.left, outer.top, width, height,
                                      zoom, depth, kLimitScreen);
  if (created != kCreated) return created;
  if (depth == 8) SetDIBColorTable(ImageSlotHandleTable[slot].memoryDC, 0, 256, colours);
  GUV_SetStretchMode(slot, stretchMode);
  return 0;
}
