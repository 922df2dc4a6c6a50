// The plots of the inspection graphs, drawn into the current image with the drawing primitives:
// profile curves of one colour component along a row, and chroma paths on the Cr-Cb plane.
// They move the pen and change TextX, TextLeft, TextY and guv_tc (the labels), and repaint
// nothing.
#pragma once

#include <cstdint>

// What one profile curve plots of a pixel value p (0x00RRGGBB), and its full scale: R, G, B,
// S, V, Y up to 255, H (0..359) up to 359, Cr and Cb + 128 up to 255; Lumi is the byte of an
// 8-bit image itself, up to 255.
enum class ProfileComponent { kR, kG, kB, kH, kS, kV, kY, kCr, kCb, kLumi };

// Row y of the current image into `destination`: `count` 32-bit values for a 32-bit image,
// `count` bytes for an 8-bit one; elements beyond the image (or of a row outside it) are 0.
// Nothing is written while the current slot is free.
void ReadImageRow(void* destination, int y, int count);

// One connected curve: element i at x = originX + i, y = 127 - value * 127 / M (truncated), so
// that 0 lands on row 127 and the full scale on row 0. `data` holds 32-bit values, or bytes
// for kLumi.
void PlotProfile(const void* data, int originX, int count, ProfileComponent component, int colour);

// The grey axes crossing at (128, 128) with their labels "Cr" and "Cb", and the path of a row's
// chroma: each value at (Cb + 128, 128 - Cr), joined in turn, the segments alternating white
// and magenta.
void PlotCrCbRow(const std::uint32_t* data, int count);
// The same axes, then one white path per row of `rows` x `count` values; rows are not joined.
void PlotCrCbArea(int rows, const std::uint32_t* data, int count);
