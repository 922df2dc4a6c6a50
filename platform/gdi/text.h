// Text output shared by TextOut, ExtTextOut and DrawText: measuring runs and drawing them
// with the context's font, colours and background mode.
#pragma once

#include "platform/gdi/context.h"
#include "platform/gdi/font.h"

namespace platform::gdi {

// The font selected into a context (the system font when none is).
Font& FontOf(HDC dc);

// The width of a run: the sum of its advances, or of `dx` when given.
int RunWidth(FontFace& face, const WCHAR* text, int count, const INT* dx);

// Draws a run of RunWidth `width` whose cell box starts at device (x, y), limited to `limit`
// (device, already inside the canvas clip). With `opaque` the run's cell box is first filled
// with the background colour. Adds what it touched to `touched`.
void DrawRun(HDC dc, const Canvas& canvas, int x, int y, const WCHAR* text, int count,
             const INT* dx, int width, bool opaque, const RECT& limit, RECT* touched);

// Fills a device rectangle (within `limit`) with a COLORREF.
void FillDeviceRect(const Canvas& canvas, const RECT& rect, COLORREF colour, const RECT& limit,
                    RECT* touched);

}  // namespace platform::gdi
