// Stretching between bitmaps: nearest pixel (COLORONCOLOR; BLACKONWHITE and WHITEONBLACK,
// which would AND or OR the pixels a shrink drops, take the nearest pixel too) and area
// averaging (HALFTONE).
//
// The exact rule of HALFTONE: along each axis, destination pixel i of D covers the source
// interval [i * S / D, (i + 1) * S / D) of S pixels. Each source pixel's weight is the
// length of its overlap with that interval, counted exactly in units of 1 / D pixel, and
// the result per channel is the weighted sum over both axes divided by the sum of the
// weights, rounded to nearest (halves up). Source pixels outside the bitmap carry no
// weight; a destination pixel with no weight at all is left alone.
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/gdi/context.h"
#include "platform/gdi/pixel_format.h"
#include "platform/gdi/raster.h"
#include "platform/gdi/transfer.h"

namespace platform::gdi {
namespace {

// The taps of one axis for destination indices first..last-1 (indices count along the
// destination's direction from its start), `width` per index: unused ones weigh 0.
struct AxisTaps {
  int first = 0;
  int last = 0;
  int width = 1;
  std::vector<int> count;
  std::vector<int> source;  // source pixel coordinates
  std::vector<std::uint32_t> weight;
  std::vector<std::uint64_t> total;

  int Count(int i) const { return count[i - first]; }
  int Begin(int i) const { return (i - first) * width; }
  std::uint64_t Total(int i) const { return total[i - first]; }
};

// Destination indices whose pixels d0 + step * i fall inside [lo, hi).
void VisibleIndices(int d0, int step, int extent, int lo, int hi, int* first, int* last) {
  const int a = step > 0 ? lo - d0 : d0 - hi + 1;
  const int b = step > 0 ? hi - d0 : d0 - lo + 1;
  *first = std::max(a, 0);
  *last = std::min(b, extent);
  if (*last < *first) *last = *first;
}

AxisTaps BuildTaps(int s0, int sourceStep, std::int64_t S, std::int64_t D, int sourceSize,
                   int first, int last, bool average) {
  AxisTaps t;
  t.first = first;
  t.last = last;
  // A destination pixel covers S / D source pixels: at most ceil(S / D) + 1 of them, and
  // no more than the bitmap has.
  t.width = average ? static_cast<int>(std::min<std::int64_t>((S + D - 1) / D + 1, sourceSize)) : 1;
  const std::size_t n = static_cast<std::size_t>(last - first);
  t.count.assign(n, 0);
  t.source.assign(n * t.width, 0);
  t.weight.assign(n * t.width, 0);
  t.total.assign(n, 0);
  for (int i = first; i < last; ++i) {
    const std::int64_t lo = i * S, hi = (i + 1) * S;
    const std::int64_t k0 = lo / D;
    const std::int64_t k1 = average ? (hi - 1) / D : k0;
    const int at = t.Begin(i);
    int& count = t.count[i - first];
    for (std::int64_t k = k0; k <= k1; ++k) {
      const std::int64_t s = s0 + sourceStep * k;
      if (s < 0 || s >= sourceSize) continue;
      const std::int64_t w = average ? std::min(hi, (k + 1) * D) - std::max(lo, k * D) : 1;
      t.source[at + count] = static_cast<int>(s);
      t.weight[at + count] = static_cast<std::uint32_t>(w);
      t.total[i - first] += static_cast<std::uint64_t>(w);
      ++count;
    }
  }
  return t;
}

// Writes one destination row from values in destination format (index i - first of
// `values` for destination index i), skipping indices without taps.
void WriteRow(Bitmap& destination, int y, const AxisTaps& columns, int x0, int step,
              const std::vector<BYTE>& values, BYTE code, std::uint32_t pattern) {
  const int bytes = destination.bitsPerPixel / 8;
  std::vector<BYTE> run;
  int i = columns.first;
  while (i < columns.last) {
    if (columns.Count(i) == 0) {
      ++i;
      continue;
    }
    int j = i;
    while (j < columns.last && columns.Count(j) > 0) ++j;
    // Indices i..j-1 cover pixels from x0 + step * i; lay them out left to right.
    const int left = step > 0 ? x0 + i : x0 - (j - 1);
    const int n = j - i;
    const BYTE* from = &values[static_cast<std::size_t>(i - columns.first) * bytes];
    if (step < 0) {
      run.resize(static_cast<std::size_t>(n) * bytes);
      if (bytes == 4) {
        std::uint32_t* out = reinterpret_cast<std::uint32_t*>(run.data());
        const std::uint32_t* in = reinterpret_cast<const std::uint32_t*>(from);
        for (int k = 0; k < n; ++k) out[k] = in[n - 1 - k];
      } else {
        for (int k = 0; k < n; ++k) run[k] = from[n - 1 - k];
      }
      from = run.data();
    }
    if (code == 0xCC) {
      std::memcpy(destination.Row(y) + left * bytes, from, static_cast<std::size_t>(n) * bytes);
    } else {
      RopSpan(destination, y, left, left + n, code, pattern, from);
    }
    i = j;
  }
}

// Colour words to destination format.
void StoreColours(Bitmap& destination, NearestIndex* nearest, const std::uint32_t* colours,
                  int count, BYTE* out) {
  if (destination.bitsPerPixel == 32) {
    std::memcpy(out, colours, static_cast<std::size_t>(count) * 4);
  } else {
    for (int i = 0; i < count; ++i) out[i] = (*nearest)(colours[i]);
  }
}

// Weighted sums of `Width` taps per destination index (0: the axis's own width); a fixed
// count keeps the loop free of unpredictable branches.
template <int Width>
void SumTaps(const std::uint32_t* words, const AxisTaps& columns, int n, std::uint32_t* sums) {
  const int width = Width ? Width : columns.width;
  const int* at = columns.source.data();
  const std::uint32_t* weight = columns.weight.data();
  for (int i = 0; i < n; ++i, at += width, weight += width) {
    std::uint64_t redBlue = 0;
    std::uint32_t green = 0;
    for (int t = 0; t < width; ++t) {
      const std::uint32_t p = words[at[t]];
      const std::uint32_t w = weight[t];
      redBlue += ((static_cast<std::uint64_t>(p & 0xFF0000) << 16) | (p & 0xFF)) * w;
      green += ((p >> 8) & 0xFF) * w;
    }
    std::uint32_t* out = sums + static_cast<std::size_t>(i) * 3;
    out[0] = static_cast<std::uint32_t>(redBlue);
    out[1] = green;
    out[2] = static_cast<std::uint32_t>(redBlue >> 32);
  }
}

// Horizontal area sums of one source row: blue, green and red per destination index. Red and blue
// are summed in the two halves of one 64-bit word: each half stays below 255 * S < 2^32.
void SumRow(Bitmap& source, int y, const AxisTaps& columns, std::vector<std::uint32_t>* colourRow,
            std::uint32_t* sums) {
  const std::uint32_t* words;
  if (source.bitsPerPixel == 32) {
    words = source.Row32(y);
  } else {
    colourRow->resize(source.width);
    RowToColours(source, source.Row(y), source.width, colourRow->data());
    words = colourRow->data();
  }
  const int n = columns.last - columns.first;
  switch (columns.width) {
    case 2:
      return SumTaps<2>(words, columns, n, sums);
    case 3:
      return SumTaps<3>(words, columns, n, sums);
    case 4:
      return SumTaps<4>(words, columns, n, sums);
    default:
      return SumTaps<0>(words, columns, n, sums);
  }
}

// Sums weighted over both axes reach 255 * S * S' for source extents S and S'; `Sum` is
// the narrowest unsigned type that holds that.
template <typename Sum>
void AverageStretch(Bitmap& destination, const Span2D& to, Bitmap& source, const AxisTaps& columns,
                    const AxisTaps& rows, BYTE code, std::uint32_t pattern) {
  const int n = columns.last - columns.first;
  const int bytes = destination.bitsPerPixel / 8;
  std::unique_ptr<NearestIndex> nearest;
  if (destination.bitsPerPixel == 8) nearest = std::make_unique<NearestIndex>(destination.colours);
  // Horizontal sums of recent source rows, by source row.
  int maxTaps = 1;
  for (int j = rows.first; j < rows.last; ++j) maxTaps = std::max(maxTaps, rows.Count(j));
  const int ring = maxTaps + 1;
  std::vector<std::uint32_t> sums(static_cast<std::size_t>(ring) * n * 3);
  std::vector<int> sumsRow(ring, -1);
  std::vector<std::uint32_t> colourRow;
  std::vector<Sum> acc(static_cast<std::size_t>(n) * 3);
  std::vector<std::uint32_t> colours(n);
  std::vector<BYTE> values(static_cast<std::size_t>(n) * bytes);
  const int stepX = to.w < 0 ? -1 : 1, stepY = to.h < 0 ? -1 : 1;
  for (int j = rows.first; j < rows.last; ++j) {
    if (rows.Count(j) == 0) continue;
    std::fill(acc.begin(), acc.end(), 0);
    for (int t = rows.Begin(j); t < rows.Begin(j) + rows.Count(j); ++t) {
      const int sy = rows.source[t];
      const int slot = sy % ring;
      std::uint32_t* rowSums = &sums[static_cast<std::size_t>(slot) * n * 3];
      if (sumsRow[slot] != sy) {
        SumRow(source, sy, columns, &colourRow, rowSums);
        sumsRow[slot] = sy;
      }
      const Sum w = rows.weight[t];
      Sum* a = acc.data();
      for (int k = 0; k < n * 3; ++k) a[k] += w * rowSums[k];
    }
    // round(a / t), halves up: q = floor(N / T) with N = 2a + t and T = 2t, estimated
    // through a reciprocal and corrected to the exact quotient.
    const double rowReciprocal = 0.5 / static_cast<double>(rows.Total(j));
    for (int i = 0; i < n; ++i) {
      const std::uint64_t t = columns.Total(columns.first + i) * rows.Total(j);
      if (t == 0) continue;
      const double reciprocal =
          rowReciprocal / static_cast<double>(columns.Total(columns.first + i));
      const Sum* a = &acc[static_cast<std::size_t>(i) * 3];
      const auto channel = [&](int c) {
        const std::uint64_t numerator = 2 * static_cast<std::uint64_t>(a[c]) + t;
        std::uint64_t q = static_cast<std::uint64_t>(static_cast<double>(numerator) * reciprocal);
        while (q * 2 * t > numerator) --q;
        while ((q + 1) * 2 * t <= numerator) ++q;
        return static_cast<std::uint32_t>(q);
      };
      colours[i] = (channel(2) << 16) | (channel(1) << 8) | channel(0);
    }
    StoreColours(destination, nearest.get(), colours.data(), n, values.data());
    WriteRow(destination, to.y + stepY * j, columns, to.x, stepX, values, code, pattern);
  }
}

void NearestStretch(Bitmap& destination, const Span2D& to, Bitmap& source, const AxisTaps& columns,
                    const AxisTaps& rows, BYTE code, std::uint32_t pattern) {
  const int n = columns.last - columns.first;
  const int bytes = destination.bitsPerPixel / 8;
  RowConverter converter(source, destination);
  std::vector<BYTE> converted(static_cast<std::size_t>(source.width) * bytes);
  std::vector<BYTE> values(static_cast<std::size_t>(n) * bytes);
  const int stepX = to.w < 0 ? -1 : 1, stepY = to.h < 0 ? -1 : 1;
  int convertedRow = -1;
  for (int j = rows.first; j < rows.last; ++j) {
    if (rows.Count(j) == 0) continue;
    const int sy = rows.source[rows.Begin(j)];
    if (sy != convertedRow) {
      converter.Convert(source.Row(sy), source.width, converted.data());
      convertedRow = sy;
    }
    for (int i = columns.first; i < columns.last; ++i) {
      if (columns.Count(i) == 0) continue;
      std::memcpy(&values[static_cast<std::size_t>(i - columns.first) * bytes],
                  &converted[static_cast<std::size_t>(columns.source[columns.Begin(i)]) * bytes],
                  bytes);
    }
    WriteRow(destination, to.y + stepY * j, columns, to.x, stepX, values, code, pattern);
  }
}

RECT TouchedRect(const Span2D& to, const AxisTaps& columns, const AxisTaps& rows) {
  if (columns.first >= columns.last || rows.first >= rows.last) return RECT{};
  const auto range = [](int d0, int step, int first, int last, LONG* lo, LONG* hi) {
    *lo = step > 0 ? d0 + first : d0 - (last - 1);
    *hi = step > 0 ? d0 + last : d0 - first + 1;
  };
  RECT r;
  range(to.x, to.w < 0 ? -1 : 1, columns.first, columns.last, &r.left, &r.right);
  range(to.y, to.h < 0 ? -1 : 1, rows.first, rows.last, &r.top, &r.bottom);
  return r;
}

}  // namespace

RECT StretchBlock(Bitmap& destination, const RECT& clip, const Span2D& to, Bitmap& source,
                  const Span2D& from, int mode, BYTE code, std::uint32_t pattern) {
  if (!to.w || !to.h || !from.w || !from.h || IsEmpty(clip)) return RECT{};
  // Reading and writing one bitmap: read from a copy.
  std::unique_ptr<Bitmap> copy;
  Bitmap* src = &source;
  if (&source == &destination) {
    copy = std::make_unique<Bitmap>();
    copy->width = source.width;
    copy->height = source.height;
    copy->bitsPerPixel = source.bitsPerPixel;
    copy->stride = source.stride;
    copy->bottomUp = source.bottomUp;
    copy->storage = source.storage;
    copy->firstRow = source.firstRow;
    copy->colours = source.colours;
    src = copy.get();
  }
  const bool average = mode == HALFTONE;
  const int stepX = to.w < 0 ? -1 : 1, stepY = to.h < 0 ? -1 : 1;
  const int dw = std::abs(to.w), dh = std::abs(to.h);
  int firstX, lastX, firstY, lastY;
  VisibleIndices(to.x, stepX, dw, clip.left, clip.right, &firstX, &lastX);
  VisibleIndices(to.y, stepY, dh, clip.top, clip.bottom, &firstY, &lastY);
  const AxisTaps columns = BuildTaps(from.x, from.w < 0 ? -1 : 1, std::abs(from.w), dw, src->width,
                                     firstX, lastX, average);
  const AxisTaps rows = BuildTaps(from.y, from.h < 0 ? -1 : 1, std::abs(from.h), dh, src->height,
                                  firstY, lastY, average);
  if (average && 255.0 * std::abs(from.w) * std::abs(from.h) < 4294967296.0) {
    AverageStretch<std::uint32_t>(destination, to, *src, columns, rows, code, pattern);
  } else if (average) {
    AverageStretch<std::uint64_t>(destination, to, *src, columns, rows, code, pattern);
  } else {
    NearestStretch(destination, to, *src, columns, rows, code, pattern);
  }
  return TouchedRect(to, columns, rows);
}

}  // namespace platform::gdi
