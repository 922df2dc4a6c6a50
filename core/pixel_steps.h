// The framework reaches the inline pixel path's steps (guvkit_image_memory.h) by their own names;
// a user program sees them only in their namespace.
#pragma once

#include "guvkit.h"

using guvkit_detail::ImageHolds;
using guvkit_detail::ImageSlotInUse;
using guvkit_detail::ImageStride;
using guvkit_detail::PixelByte;
using guvkit_detail::PixelWord;
using guvkit_detail::PlotPixel;
