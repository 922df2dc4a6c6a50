/*
 * Draws two pictures side by side: the centre of the print at one screen pixel per printer pixel,
 * and what each view direction would show through the lens. ShowPreview turns the form into a job,
 * renders the centre once, and derives the second picture from those same pixels, so both show the
 * same part of the print. It returns the text to display, which is the reason when no job can be
 * made.
 */
#include "printapp/window/print_preview.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

#include "guvkit.h"
#include "print/interlacer.h"

namespace printapp {

namespace {

constexpr int kTileGap = 4;
constexpr int kImagesTop = 500;  // below the Text Window and the Button Box

// The centre of the print area, cropW x cropH, as 0xRRGGBB, and where it starts in the area.
struct Crop {
  // x and y count from the corner of the print area, not of the file. The pixels are stored row by
  // row.
  int x, y, width, height;
  std::vector<std::uint32_t> pixels;
};

Crop CentreOf(const print::Interlacer& interlacer) {
  const print::PrintLayout& l = interlacer.Layout();
  Crop crop{0, 0, std::min(kPreviewWidth, l.areaWidth), std::min(kPreviewHeight, l.areaHeight), {}};
  // An area 1000 wide with a crop of 400 starts the crop at 300.
  crop.x = (l.areaWidth - crop.width) / 2;
  crop.y = (l.areaHeight - crop.height) / 2;
  // The buffer holds whole file rows, margin included. RenderRows counts rows from the top of the
  // file, hence areaY here and areaX in the copy below.
  std::vector<std::uint8_t> rows(static_cast<std::size_t>(l.fileWidth) * crop.height * 3);
  interlacer.RenderRows(l.areaY + crop.y, crop.height, rows.data());
  for (int y = 0; y < crop.height; ++y) {
    for (int x = 0; x < crop.width; ++x) {
      const std::uint8_t* p =
          rows.data() + (static_cast<std::size_t>(y) * l.fileWidth + l.areaX + crop.x + x) * 3;
      crop.pixels.push_back(static_cast<std::uint32_t>(p[0] << 16 | p[1] << 8 | p[2]));
    }
  }
  return crop;
}

void ShowPixels(int slot, const char* name, int left, int width, int height,
                const std::vector<std::uint32_t>& pixels) {
  // A second preview finds the slot still taken by the first, so the old image has to go before
  // the new one is made.
  if (guvkit_detail::ImageSlotInUse(slot)) GUV_DestroyImage(slot);
  GUV_CreateImage(slot, name, left, kImagesTop, width, height, 100);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      GUV_SetPixel(x, y, static_cast<int>(pixels[static_cast<std::size_t>(y) * width + x]));
  GUV_ShowImage(slot);
}

// What direction k sees through lens i on row y of the crop: the print under the centre of
// view k's interval, u = i + (k + 1/2) / N, on that row of the slanted lens.
struct Seen {
  int tileWidth;
  std::vector<std::uint32_t> pixels;
};

Seen ThroughTheLens(const print::PrintJob& job, const Crop& crop) {
  const int views = job.lens.views;
  const double pixelsPerLens = job.lens.dpiX.Value() / job.lens.lpi.Value();
  const double tangent = std::tan(job.lens.slantDegrees * std::numbers::pi / 180);
  const double phase = job.lens.phase.Value();
  // The first lens whose left edge lies inside the crop, for upright lenses. With crop.x 300, 10
  // pixels per lens and phase 0.25, ceil(30.25) gives lens 31, which starts at 307.5.
  const int firstLens = static_cast<int>(std::ceil(crop.x / pixelsPerLens + phase));
  // One less than the lenses that fit, since the first may start partway in: a crop of 400 gives
  // 39.
  const int tileWidth = std::max(1, static_cast<int>(crop.width / pixelsPerLens) - 1);
  // No gap follows the last tile. ShowPreview repeats this formula, and the two must agree or the
  // rows shear.
  const int width = views * (tileWidth + kTileGap) - kTileGap;
  // The grey stays visible in the gaps and wherever no crop pixel is found.
  Seen seen{tileWidth,
            std::vector<std::uint32_t>(static_cast<std::size_t>(width) * crop.height, 0x808080)};
  for (int y = 0; y < crop.height; ++y) {
    const double lean = (crop.y + y + 0.5) * tangent;
    for (int k = 0; k < views; ++k) {
      const int direction = job.lens.reversed ? views - 1 - k : k;
      for (int i = 0; i < tileWidth; ++i) {
        const double u = firstLens + i + (direction + 0.5) / views - phase;
        // Continuing the example with 4 views, direction 0 and no slant: u is 31 + 0.125 - 0.25 =
        // 30.875, so the print's column is 308 and the crop's 8.
        const int x = static_cast<int>(std::floor(u * pixelsPerLens - lean)) - crop.x;
        // On slanted lenses the column drifts with the row and can leave the crop.
        if (x < 0 || x >= crop.width) continue;
        seen.pixels[static_cast<std::size_t>(y) * width + k * (tileWidth + kTileGap) + i] =
            crop.pixels[static_cast<std::size_t>(y) * crop.width + x];
      }
    }
  }
  return seen;
}

}  // namespace

std::string ShowPreview(const PrintSession& session, const PrintForm& form) {
  const auto made = session.Job(form);
  // Returns before anything is drawn, so an earlier preview stays on screen.
  if (auto* why = std::get_if<std::string>(&made)) return *why;
  const print::PrintJob& job = std::get<print::PrintJob>(made);
  const print::Interlacer interlacer(job, *session.views);
  const Crop crop = CentreOf(interlacer);
  ShowPixels(0, "print centre 100%", 0, crop.width, crop.height, crop.pixels);
  const Seen seen = ThroughTheLens(job, crop);
  const int seenWidth = job.lens.views * (seen.tileWidth + kTileGap) - kTileGap;
  ShowPixels(1, "through the lens", crop.width + 16, seenWidth, crop.height, seen.pixels);
  char text[160];
  std::snprintf(text, sizeof text,
                "preview: the print's centre %d x %d at 100 %%; beside it the %d directions, "
                "one column a lens",
                crop.width, crop.height, job.lens.views);
  return session.Describe(job) + "\n" + text;
}

}  // namespace printapp
