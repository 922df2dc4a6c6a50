// The converters of CF_DIB to and from the picture files other programs exchange (internal to
// platform/clipboard): image/png and image/bmp.
//
// A packed DIB travels as a BMP file by gaining a file header in front, so nothing of it is
// lost; as PNG it is decoded and written as 24-bit colour. A picture file from another program,
// of any format the codec reads, becomes a DIB as the framework writes one: 24 bits per pixel,
// rows bottom-up (alpha is dropped). Each converter has the table's shape (formats.h); a DIB
// whose header does not fit its block, or a file the codec refuses, converts to nothing.
#pragma once

#include <vector>

#include "platform/types.h"

namespace platform::clipboard {

bool BmpFileFromDib(const std::vector<BYTE>& dib, std::vector<BYTE>* bmp);
bool PngFileFromDib(const std::vector<BYTE>& dib, std::vector<BYTE>* png);
bool DibFromPictureFile(const std::vector<BYTE>& file, std::vector<BYTE>* dib);

}  // namespace platform::clipboard
