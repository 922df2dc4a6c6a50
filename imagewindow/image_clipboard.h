// Images on the clipboard as CF_DIB: copying an image there, reading the clipboard's bitmap
// (from CF_DIB, or CF_BITMAP) with its colour table, and pasting it into an image. All of it
// runs on the worker thread, except ReadClipboardBitmap, which the Main Window's paste also
// calls on the UI thread. Each call opens and closes the clipboard itself and leaves it alone
// (doing nothing) when another thread has it open.
#pragma once

#include <cstddef>

#include "platform/gdi/gdi.h"
#include "platform/types.h"

// The block written: a 40-byte header (height positive: rows bottom-up; 24 bits for a 32-bit
// image, 8 for an 8-bit one; every field not named 0), for 8-bit images the 256 colour-table
// entries, then the rows, each padded to a multiple of 4 bytes. A slot outside 0..255 or free is
// left alone.
void CopyImageToClipboard(int slot);

using ClipboardColours = platform::RGBQUAD[256];
// A bitmap the caller owns (and deletes), or null when the clipboard holds none that can be
// read. `count` is the number of colour-table entries put into `colours`: those of a CF_DIB of
// 8 bits or fewer (biClrUsed, or 2 to the bit count when that is 0; at most 256), else 0.
platform::HBITMAP ReadClipboardBitmap(ClipboardColours& colours, int* count);
// The reading of one CF_DIB block, which may come from any program: null, with nothing read
// beyond the header, for a block that does not hold all that its header claims.
platform::HBITMAP BitmapFromDibBlock(const platform::BYTE* block, std::size_t size,
                                     ClipboardColours& colours, int* count);

// Where the user puts a w x h bitmap on the slot's image: 0 with the centre it is to have at
// (*x, *y), anything else when the placement was cancelled.
using PlacementPicker = int (*)(int slot, int w, int h, int* x, int* y);
// Draws the clipboard's bitmap into the image with its top-left corner at (x, y), clipped to
// the image; x or y -1: where `place` says (its centre on the point picked). A bitmap with a
// colour table first puts its entries into the image's table (8-bit images only), so that its
// colours are matched against them. Repaints the window.
void PasteClipboardToImage(int slot, int x, int y, PlacementPicker place);

// Request 9004 on the worker: draws the bitmap at (0, 0) of the current image and deletes it;
// neither the colour table nor the window is touched.
void PasteBitmapToImage(platform::HBITMAP bitmap);
