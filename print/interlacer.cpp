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

// One view's part of a band: its entries, the columns that take it (in order) and where each
// column sits among them, and the band's first area row.
struct Interlacer::ViewPass {
  int view;
  const std::vector<Shares::Entry>& entries;
  std::vector<int> columns;
  std::vector<int> slot;
  int bandTop;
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
// source rows under the band, resampled along x at the columns that take the view, then each
// pixel's mix of those rows. A strong reduction puts many source rows under a band: the band's
// rows are then taken a few at a time, so that the resampled rows stay within
// kAcrossBytes (a single row's need can only exceed it for a view reduced over 100 times).
void Interlacer::AddView(int view, const Shares& shares, int y, int rows,
                         std::vector<float>* sum) const {
  ViewPass pass{view, shares.ofView[static_cast<std::size_t>(view)], {}, {}, y};
  if (pass.entries.empty()) return;
  const AxisTaps& tx = taps_[static_cast<std::size_t>(view)].x;
  const int width = job_.width;
  pass.slot.assign(static_cast<std::size_t>(width), -1);
  for (const auto& entry : pass.entries) {
    const int x = entry.pixel % width;
    if (pass.slot[static_cast<std::size_t>(x)] < 0 && tx.inside[static_cast<std::size_t>(x)]) {
      pass.slot[static_cast<std::size_t>(x)] = 0;
      pass.columns.push_back(x);
    }
  }
  std::sort(pass.columns.begin(), pass.columns.end());
  for (std::size_t j = 0; j < pass.columns.size(); ++j)
    pass.slot[static_cast<std::size_t>(pass.columns[j])] = static_cast<int>(j);

  const AxisTaps& ty = taps_[static_cast<std::size_t>(view)].y;
  const std::size_t rowBytes = std::max<std::size_t>(1, pass.columns.size() * 3 * sizeof(float));
  const auto sourceRows = [&](int from, int to) {
    return static_cast<std::size_t>(ty.first[static_cast<std::size_t>(y + to - 1)] + ty.taps -
                                    ty.first[static_cast<std::size_t>(y + from)]);
  };
  std::size_t begin = 0;
  for (int from = 0; from < rows;) {
    // As many of the band's rows as keep their source rows within the bound, one at least.
    int to = from + 1;
    while (to < rows && sourceRows(from, to + 1) * rowBytes <= kAcrossBytes) ++to;
    std::size_t end = begin;
    while (end < pass.entries.size() && pass.entries[end].pixel < to * width) ++end;
    AddViewRows(pass, begin, end, y + from, y + to, sum);
    begin = end;
    from = to;
  }
}

void Interlacer::AddViewRows(const ViewPass& pass, std::size_t begin, std::size_t end, int rowFrom,
                             int rowTo, std::vector<float>* sum) const {
  if (begin == end) return;
  const ViewImage& source = views_.views[static_cast<std::size_t>(pass.view)];
  const AxisTaps& tx = taps_[static_cast<std::size_t>(pass.view)].x;
  const AxisTaps& ty = taps_[static_cast<std::size_t>(pass.view)].y;
  const int width = job_.width;
  const int firstRow = ty.first[static_cast<std::size_t>(rowFrom)];
  const int sourceRows = ty.first[static_cast<std::size_t>(rowTo - 1)] + ty.taps - firstRow;
  const std::vector<int>& columns = pass.columns;
  const std::size_t stride = columns.size() * 3;

  std::vector<float> across(static_cast<std::size_t>(sourceRows) * stride);
  for (int s = 0; s < sourceRows; ++s) {
    const std::uint32_t* line =
        source.pixels + static_cast<std::size_t>(firstRow + s) * source.stride;
    float* out = across.data() + static_cast<std::size_t>(s) * stride;
    for (std::size_t j = 0; j < columns.size(); ++j) {
      const int x = columns[j];
      const float* w = tx.weights.data() + static_cast<std::size_t>(x) * tx.taps;
      const std::uint32_t* p = line + tx.first[static_cast<std::size_t>(x)];
      float r = 0, g = 0, b = 0;
      for (int t = 0; t < tx.taps; ++t) {
        r += w[t] * Channel(p[t], 16);
        g += w[t] * Channel(p[t], 8);
        b += w[t] * Channel(p[t], 0);
      }
      out[3 * j] = r;
      out[3 * j + 1] = g;
      out[3 * j + 2] = b;
    }
  }

  const float background[3] = {Channel(job_.background, 16), Channel(job_.background, 8),
                               Channel(job_.background, 0)};
  for (std::size_t e = begin; e < end; ++e) {
    const Shares::Entry& entry = pass.entries[e];
    const int x = entry.pixel % width;
    const int row = pass.bandTop + entry.pixel / width;
    float* target = sum->data() + static_cast<std::size_t>(entry.pixel) * 3;
    if (!tx.inside[static_cast<std::size_t>(x)] || !ty.inside[static_cast<std::size_t>(row)]) {
      for (int c = 0; c < 3; ++c) target[c] += entry.weight * background[c];
      continue;
    }
    const float* w = ty.weights.data() + static_cast<std::size_t>(row) * ty.taps;
    const int from = ty.first[static_cast<std::size_t>(row)] - firstRow;
    const std::size_t column = static_cast<std::size_t>(pass.slot[static_cast<std::size_t>(x)]) * 3;
    float mix[3] = {0, 0, 0};
    for (int t = 0; t < ty.taps; ++t) {
      const float* p = across.data() + static_cast<std::size_t>(from + t) * stride + column;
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
    across = std::max(across, std::min(rows * job_.width * 12, kAcrossBytes));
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
