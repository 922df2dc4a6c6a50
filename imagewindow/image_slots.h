// The image slot table's internal side: window limits and zoom fitting, the one creation
// routine behind the four GUV_CreateImage forms, titles, stretch modes and the grey ramp,
// repainting and window lookup, and the slots' windows and bitmaps. The table itself,
// PixelPointerTable, CurrentImage and the selection stack are declared in guvkit.h. Everything
// runs on the worker thread, which owns every Image Window, except the listing of the windows
// for snapping, which the UI thread also does when the Main Window moves.
#pragma once

#include <mutex>

#include "core/pixel_steps.h"
#include "guvkit.h"
#include "platform/gdi/gdi.h"
#include "platform/system/thread_rules.h"
#include "platform/types.h"
#include "platform/window/window.h"

// The platform's side of each slot, beside ImageSlotTable (guvkit.h): its window, and the
// contexts and bitmap that hold its pixels.
struct ImageSlotHandles {
  platform::HWND window;
  platform::HDC memoryDC;  // holds `bitmap`
  platform::HDC windowDC;  // the window's own context
  platform::HBITMAP bitmap;
  platform::HGDIOBJ previousBitmap;  // what memoryDC held before `bitmap`
};
extern ImageSlotHandles ImageSlotHandleTable[kImageSlotCount];

// Image Window style: caption, system menu and sizing frame, no minimise or maximise box.
constexpr platform::DWORD kImageWindowStyle =
    platform::WS_VISIBLE | platform::WS_CAPTION | platform::WS_SYSMENU | platform::WS_THICKFRAME;

constexpr int kLimitFree = 0;
constexpr int kLimitScreen = 1;

struct WindowLimits {
  int minWidth, minHeight, maxWidth, maxHeight;  // client area
};
WindowLimits GetWindowLimits(int limitMode);

struct FittedZoom {
  int zoom;  // effective percent
  int displayWidth;
  int displayHeight;
};
// Shrinks or enlarges the requested zoom so that a width x height image's client area stays
// within the limits, keeping its aspect ratio. False when no zoom fits.
bool FitDisplayZoom(int width, int height, int requestedZoom, const WindowLimits& limits,
                    FittedZoom* fitted);

// The creation routine: the codes of GUV_CreateImage, depth 32 or 8 (else 3), limitMode
// kLimitScreen or kLimitFree. x or y -1: the default position.
int CreateImageSlot(int slot, const char* name, int x, int y, int width, int height, int zoom,
                    int depth, int limitMode);

constexpr int kTitleBytes = 256;
// "name(zoom%)", "name(zoom%)[8bit]" for 8-bit images; a name too long for the buffer is cut
// at a whole character so that the zoom still shows.
void FormatImageTitle(int slot, char (&title)[kTitleBytes]);
// Sets the window title, with "*" appended while the image is stretched in HALFTONE.
void UpdateImageTitle(int slot);
// A stretch mode for one of an image's contexts, with the brush origin at 0, 0 (HALFTONE
// needs it reset after the mode is set).
void SetImageStretch(platform::HDC dc, int mode);
// The grey ramp of an 8-bit image's colour table: entry i = i * 0x010101.
void FillGreyRamp(platform::RGBQUAD (&ramp)[256]);

// Held by the worker while it sets a slot's `inUse`, and by any other thread while it reads
// `inUse` and then `window`; the worker's own reads need no lock, since it alone writes.
platform::CheckedMutex& ImageSlotUseLock();

bool SlotInUse(int slot);
// The window of `slot` while it is in use, else null; for threads other than the worker.
platform::HWND InUseSlotWindow(int slot);
// Invalidates the whole client area of the slot's window, so that it shows the pixels again.
void RepaintImage(int slot);
// The in-use slot shown in `window`, or -1.
int FindImageByWindow(platform::HWND window);
// FindImageByWindow, then GUV_SelectImage of the result (which does nothing for -1).
int SelectImageByWindow(platform::HWND window);
