#include "print/interlacer.h"

#include <algorithm>
#include <cmath>

namespace print {

struct Interlacer::ViewTaps {
  AxisTaps x, y;
  double scaleY;  // output rows per source row
};

// Which pixels of a band take which view, and by how much: one list per view of
// (pixel of the band's area, weight).
struct Interlacer::Shares {
  struct Entry {
    int pixel;
    float weight;
  };
  std::vector<std::vector<Entry>> ofView;
};

namespace {

float Channel(std::uint32_t argb, int shift) {
  return static_cast<float>((argb >> shift) & 0xFF);
}

// A truncating kernel drops the fraction, but not the float sum's last bits: weights that add
// up to 0.9999999 over a flat 255 still give 255.
std::uint8_t ToByte(float value, bool truncates) {
  const float v = truncates ? std::floor(value + 1.0f / 1024) : std::floor(value + 0.5f);
  return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f));
}

}  // namespace

Interlacer::Interlacer(const PrintJob& job, const ViewSet& views)
    : job_(job),
      views_(views),
      grid_(job.lens),
      layout_(LayoutOf(job.width, job.height, job.lens.dpiX.Value(), job.lens.dpiY.Value(),
                       job.marks)) {
  for (const ViewImage& view : views.views) {
    const ViewFit fit = FitView(job.fit, view.width, view.height, job.width, job.height);
    taps_.push_back({TapsAlong(*job.kernel, fit.x, view.width, job.width),
                     TapsAlong(*job.kernel, fit.y, view.height, job.height), fit.y.scale});
  }
}

Interlacer::~Interlacer() = default;

void Interlacer::ShareRows(int y, int rows, Shares* shares) const {
  const int width = job_.width;
  shares->ofView.assign(static_cast<std::size_t>(grid_.Views()), {});
  std::vector<std::uint16_t> views(static_cast<std::size_t>(width));
  std::vector<ViewShare> blend;
  for (int r = 0; r < rows; ++r) {
    if (!job_.blend) grid_.ViewsOfRow(y + r, width, views.data());
    for (int x = 0; x < width; ++x) {
      const int pixel = r * width + x;
      if (!job_.blend) {
        shares->ofView[views[x]].push_back({pixel, 1.0f});
        continue;
      }
      grid_.BlendOfPixel(x, y + r, &blend);
      for (const ViewShare& share : blend)
        shares->ofView[static_cast<std::size_t>(share.view)].push_back(
            {pixel, static_cast<float>(share.weight)});
    }
  }
}

// Adds view `view`'s samples at its pixels of the band to `sum` (3 floats a pixel): first the
// source rows the band needs, resampled along x at the columns that take the view, then each
// pixel's mix of those rows.
void Interlacer::AddView(int view, const Shares& shares, int y, int rows,
                         std::vector<float>* sum) const {
  const auto& entries = shares.ofView[static_cast<std::size_t>(view)];
  if (entries.empty()) return;
  const ViewImage& source = views_.views[static_cast<std::size_t>(view)];
  const AxisTaps& tx = taps_[static_cast<std::size_t>(view)].x;
  const AxisTaps& ty = taps_[static_cast<std::size_t>(view)].y;
  const int width = job_.width;
  const int firstRow = ty.first[static_cast<std::size_t>(y)];
  const int lastRow = ty.first[static_cast<std::size_t>(y + rows - 1)] + ty.taps;
  const int sourceRows = lastRow - firstRow;

  std::vector<unsigned char> used(static_cast<std::size_t>(width), 0);
  for (const auto& entry : entries) used[static_cast<std::size_t>(entry.pixel % width)] = 1;
  std::vector<int> columns;
  for (int x = 0; x < width; ++x)
    if (used[static_cast<std::size_t>(x)] && tx.inside[static_cast<std::size_t>(x)])
      columns.push_back(x);

  std::vector<float> across(static_cast<std::size_t>(sourceRows) * width * 3);
  for (int s = 0; s < sourceRows; ++s) {
    const std::uint32_t* line =
        source.pixels + static_cast<std::size_t>(firstRow + s) * source.stride;
    float* out = across.data() + static_cast<std::size_t>(s) * width * 3;
    for (const int x : columns) {
      const float* w = tx.weights.data() + static_cast<std::size_t>(x) * tx.taps;
      const std::uint32_t* p = line + tx.first[static_cast<std::size_t>(x)];
      float r = 0, g = 0, b = 0;
      for (int t = 0; t < tx.taps; ++t) {
        r += w[t] * Channel(p[t], 16);
        g += w[t] * Channel(p[t], 8);
        b += w[t] * Channel(p[t], 0);
      }
      out[3 * x] = r;
      out[3 * x + 1] = g;
      out[3 * x + 2] = b;
    }
  }

  const float background[3] = {Channel(job_.background, 16), Channel(job_.background, 8),
                               Channel(job_.background, 0)};
  for (const auto& entry : entries) {
    const int x = entry.pixel % width;
    const int row = y + entry.pixel / width;
    float* target = sum->data() + static_cast<std::size_t>(entry.pixel) * 3;
    if (!tx.inside[static_cast<std::size_t>(x)] || !ty.inside[static_cast<std::size_t>(row)]) {
      for (int c = 0; c < 3; ++c) target[c] += entry.weight * background[c];
      continue;
    }
    const float* w = ty.weights.data() + static_cast<std::size_t>(row) * ty.taps;
    const int from = ty.first[static_cast<std::size_t>(row)] - firstRow;
    float mix[3] = {0, 0, 0};
    for (int t = 0; t < ty.taps; ++t) {
      const float* p = across.data() + (static_cast<std::size_t>(from + t) * width + x) * 3;
      for (int c = 0; c < 3; ++c) mix[c] += w[t] * p[c];
    }
    for (int c = 0; c < 3; ++c) target[c] += entry.weight * mix[c];
  }
}

void Interlacer::RenderRows(int y, int rows, std::uint8_t* rgb) const {
  const PrintLayout& l = layout_;
  const std::size_t rowBytes = static_cast<std::size_t>(l.fileWidth) * 3;
  for (int r = 0; r < rows; ++r) DrawMarginRow(l, grid_, y + r, rgb + r * rowBytes);
  // The band's rows that lie in the print area, in area rows.
  const int from = std::max(y, l.areaY) - l.areaY;
  const int to = std::min(y + rows, l.areaY + l.areaHeight) - l.areaY;
  if (from >= to) return;
  Shares shares;
  ShareRows(from, to - from, &shares);
  std::vector<float> sum(static_cast<std::size_t>(to - from) * job_.width * 3, 0.0f);
  for (int view = 0; view < grid_.Views(); ++view) AddView(view, shares, from, to - from, &sum);
  for (int r = 0; r < to - from; ++r) {
    std::uint8_t* out = rgb + static_cast<std::size_t>(l.areaY + from + r - y) * rowBytes +
                        static_cast<std::size_t>(l.areaX) * 3;
    const float* in = sum.data() + static_cast<std::size_t>(r) * job_.width * 3;
    for (int i = 0; i < job_.width * 3; ++i) out[i] = ToByte(in[i], job_.kernel->truncates);
  }
}

std::size_t Interlacer::BandBytes() const {
  const std::size_t pixels = static_cast<std::size_t>(layout_.fileWidth) * kBandRows;
  // Shares (8 bytes a pixel, more when blending), the float sums (12), the band's bytes and
  // two finished ones in the writer's queue (9), and the source rows resampled along x.
  std::size_t across = 0;
  for (const ViewTaps& taps : taps_) {
    const auto rows = static_cast<std::size_t>(std::ceil(kBandRows / taps.scaleY)) + taps.y.taps;
    across = std::max(across, rows * job_.width * 12);
  }
  return pixels * ((job_.blend ? 24 : 8) + 12 + 9) + across;
}

int Interlacer::Threads() const {
  const auto fitting =
      static_cast<int>(kBandWorkingSetBytes / std::max<std::size_t>(1, BandBytes()));
  return std::max(1, std::min(job_.threads, fitting));
}

RenderBand Interlacer::Bands() const {
  return [this](int y, int rows, std::uint8_t* rgb) { RenderRows(y, rows, rgb); };
}

}  // namespace print
