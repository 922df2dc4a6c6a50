// The views of a print, read from picture files in any format the codecs read: files named in
// order, one file holding N views side by side (left view first), or every picture of a folder
// in natural name order. The decoded pictures are kept whole: a print resamples its views band
// by band straight from them.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/codec/picture.h"

namespace print {

// One view: `height` rows of `width` 0xAARRGGBB pixels, `stride` pixels apart, inside a
// picture the ViewSet keeps.
struct ViewImage {
  const std::uint32_t* pixels;
  int width;
  int height;
  int stride;
  std::string name;  // the file, and "k/N" for a part of a side-by-side file
};

struct ViewSet {
  std::vector<platform::codec::Picture> pictures;
  std::vector<ViewImage> views;
  std::uint64_t DecodedBytes() const;
};

struct ViewsFailure {
  std::string message;  // names the file and what is wrong with it
};

using ViewsResult = std::variant<ViewSet, ViewsFailure>;

ViewsResult LoadViewFiles(const std::vector<std::string>& paths);
// `count` views of equal width side by side in one file (the last takes the rest).
ViewsResult LoadSideBySide(const std::string& path, int count);
// The folder's files whose names end in a picture extension, in natural order.
ViewsResult LoadViewFolder(const std::string& folder);

// Composites every transparent or translucent pixel of the views' pictures over `background`
// (0xRRGGBB) in place, so that a view with transparency prints on the paper's colour rather
// than on what its transparent pixels happen to hold.
void FlattenViews(ViewSet* views, std::uint32_t background);

// The picture files of a folder in natural order (names with their folder).
std::vector<std::string> PictureFilesOf(const std::string& folder);

}  // namespace print
