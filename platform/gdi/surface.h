// Window surfaces: the bridge between the window layer and the graphics layer.
//
// Each top-level window owns one 32-bit surface (a bitmap of its outer size). Device
// contexts onto it map a window's client (or whole outer) area to a region of the surface.
// Drawing through such a context records damage, which the window layer hands to the
// backend to present. A surface is drawn by its window's thread and read by the backend
// and by screen capture, so every access goes through its lock.
#pragma once

#include <functional>

#include "platform/pixel_view.h"
#include "platform/types.h"

namespace platform {

// A 32-bit top-down surface, black.
HBITMAP CreateSurfaceBitmap(int width, int height);
// New size; the kept top-left part keeps its pixels, new area is black. Whole surface damaged.
void ResizeSurfaceBitmap(HBITMAP surface, int width, int height);
// A device context whose logical (0, 0) lies at `origin` in surface pixels and whose drawing
// is limited to `clip` (surface coordinates). Deleted with DeleteDC.
HDC CreateSurfaceDC(HBITMAP surface, POINT origin, const RECT& clip);
void SetSurfaceDCGeometry(HDC dc, POINT origin, const RECT& clip);
// Marks a region (surface coordinates) as needing presentation.
void DamageSurface(HBITMAP surface, const RECT& rect);
// Runs `use` with the surface's pixels and the damage collected since the last call (empty
// when nothing changed), under the surface's lock, then clears the damage.
void TakeSurfaceDamage(HBITMAP surface,
                       const std::function<void(const PixelView&, const RECT& damage)>& use);
// Runs `use` with the surface's pixels under its lock (capture); damage is left alone.
void ReadSurface(HBITMAP surface, const std::function<void(const PixelView&)>& use);

// The screen's context (GetDC of no window): GetDeviceCaps gives the screen's bits per pixel
// and size, compatible bitmaps and DIBs are made from it as from any context, drawing into it
// does nothing and no bitmap can be selected into it. Deleted with DeleteDC.
HDC CreateScreenDC();

// The screen size that GetDeviceCaps reports (HORZRES, VERTRES); 1920 x 1080 until set.
// The platform's backend host sets it when a backend is installed.
void SetScreenSize(int width, int height);

}  // namespace platform
