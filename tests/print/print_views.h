// Views made in the tests: pictures of their own, held by a ViewSet as files would be.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "print/interlacer.h"
#include "print/view_sources.h"

// `count` views of width x height, pixel (x, y) of view k coloured colour(k, x, y).
inline print::ViewSet MakeViews(int count, int width, int height,
                                const std::function<std::uint32_t(int, int, int)>& colour) {
  print::ViewSet set;
  for (int k = 0; k < count; ++k) {
    platform::codec::Picture picture{width, height, {}, {}};
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) picture.pixels.push_back(0xFF000000u | colour(k, x, y));
    set.pictures.push_back(std::move(picture));
  }
  for (int k = 0; k < count; ++k)
    set.views.push_back(
        {set.pictures[k].pixels.data(), width, height, width, "view " + std::to_string(k)});
  return set;
}

// The whole file of an interlacer as 0xRRGGBB pixels, row by row.
inline std::vector<std::uint32_t> RenderAll(const print::Interlacer& interlacer) {
  const print::PrintLayout& l = interlacer.Layout();
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(l.fileWidth) * l.fileHeight * 3);
  interlacer.RenderRows(0, l.fileHeight, rgb.data());
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(l.fileWidth) * l.fileHeight);
  for (std::size_t i = 0; i < pixels.size(); ++i)
    pixels[i] = rgb[3 * i] << 16 | rgb[3 * i + 1] << 8 | rgb[3 * i + 2];
  return pixels;
}
