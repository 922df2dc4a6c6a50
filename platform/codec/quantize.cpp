/*
 * Turns 24-bit pixels into one-byte indices and a 256-entry colour table, in up to two passes over
 * the same output. Quantize first tries ExactTable, which gives up at the 257th distinct colour;
 * MedianCut then overwrites whatever that attempt left. MedianCut works on histogram bins rather
 * than pixels: it splits them into boxes, averages each box into a table colour, and maps each
 * used bin to its nearest colour. The pixels are read again only at the end, to look up their bin.
 */
#include "platform/codec/quantize.h"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace platform::codec {

namespace {

constexpr std::size_t kColours = 256;

int Channel(std::uint32_t colour, int shift) {
  return static_cast<int>(colour >> shift & 0xFF);
}

// The bitmap's own table when it has few enough colours, else empty.
bool ExactTable(std::span<const std::uint32_t> rgb, IndexedPixels& out) {
  std::unordered_map<std::uint32_t, std::uint8_t> index;
  out.indices.resize(rgb.size());
  for (std::size_t i = 0; i < rgb.size(); ++i) {
    const std::uint32_t colour = rgb[i] & 0xFFFFFFu;
    auto found = index.find(colour);
    if (found == index.end()) {
      // Tested before the insert, so the slot number below is at most 255 and fits the byte.
      if (index.size() == kColours) return false;
      found = index.emplace(colour, static_cast<std::uint8_t>(index.size())).first;
      out.colours[found->second] = colour;
    }
    out.indices[i] = found->second;
  }
  return true;
}

// A histogram bin: a 15-bit colour (5 bits a channel) and how many pixels fall in it.
struct Bin {
  std::array<int, 3> channel;
  std::uint64_t count;
};

struct Box {
  std::size_t first, last;  // bins [first, last)
  // Returns the spread of the box's widest channel and sets `axis` to it; a tie keeps the earlier
  // channel.
  int Range(const std::vector<Bin>& bins, int& axis) const {
    int best = -1;
    for (int a = 0; a < 3; ++a) {
      int low = 31, high = 0;
      for (std::size_t i = first; i < last; ++i) {
        low = std::min(low, bins[i].channel[a]);
        high = std::max(high, bins[i].channel[a]);
      }
      if (high - low > best) best = high - low, axis = a;
    }
    return best;
  }
};

// The mean of the box's bins weighted by pixel count, rounded by adding half the total. The box
// must hold at least one bin, or the division is by zero.
std::uint32_t Average(const std::vector<Bin>& bins, const Box& box) {
  std::array<std::uint64_t, 3> sum{};
  std::uint64_t total = 0;
  for (std::size_t i = box.first; i < box.last; ++i) {
    for (int a = 0; a < 3; ++a)
      sum[a] += bins[i].count * static_cast<std::uint64_t>(bins[i].channel[a]);
    total += bins[i].count;
  }
  std::uint32_t colour = 0;
  for (int a = 0; a < 3; ++a) {
    const auto five = static_cast<std::uint32_t>((sum[a] + total / 2) / total);
    // Widens 5 bits to 8 by repeating the top bits, so the ends stay exact: 31 becomes 248 | 7 =
    // 255, and 0 stays 0.
    colour = colour << 8 | (five << 3 | five >> 2);
  }
  return colour;
}

void MedianCut(std::span<const std::uint32_t> rgb, IndexedPixels& out) {
  std::vector<std::uint64_t> histogram(1 << 15);
  // Packs the top five bits of each channel: 0xFF8040 gives 31, 16 and 8, hence bin 0x7E08.
  const auto bin = [](std::uint32_t c) {
    return (c >> 9 & 0x7C00) | (c >> 6 & 0x3E0) | (c >> 3 & 0x1F);
  };
  for (const std::uint32_t c : rgb) ++histogram[bin(c)];
  std::vector<Bin> bins;
  for (std::uint32_t b = 0; b < histogram.size(); ++b) {
    if (histogram[b] != 0) {
      bins.push_back(
          {{static_cast<int>(b >> 10), static_cast<int>(b >> 5 & 31), static_cast<int>(b & 31)},
           histogram[b]});
    }
  }
  std::vector<Box> boxes{{0, bins.size()}};
  while (boxes.size() < kColours) {
    // Split the widest box that has two bins or more at its weighted median.
    int bestAxis = 0, bestRange = 0;
    std::size_t best = boxes.size();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      int axis = 0;
      const int range = boxes[i].Range(bins, axis);
      if (boxes[i].last - boxes[i].first > 1 && range > bestRange) {
        best = i, bestRange = range, bestAxis = axis;
      }
    }
    // Every box is down to a single bin, which happens when the pixels share fewer than 256 bins;
    // the rest of the table stays black.
    if (best == boxes.size()) break;
    Box& box = boxes[best];
    // Sorts only this box's stretch, so the ranges of the other boxes still name the same bins.
    std::sort(bins.begin() + static_cast<std::ptrdiff_t>(box.first),
              bins.begin() + static_cast<std::ptrdiff_t>(box.last),
              [bestAxis](const Bin& a, const Bin& b) {
                return a.channel[bestAxis] < b.channel[bestAxis];
              });
    std::uint64_t total = 0;
    for (std::size_t i = box.first; i < box.last; ++i) total += bins[i].count;
    std::uint64_t seen = 0;
    std::size_t split = box.first + 1;
    // Stopping short of the last bin leaves both halves non-empty: counts 1, 1, 6 split after the
    // second bin, though only 2 of 8 pixels have been seen.
    for (std::size_t i = box.first; i + 1 < box.last; ++i) {
      seen += bins[i].count;
      split = i + 1;
      if (seen * 2 >= total) break;
    }
    const Box upper{split, box.last};
    // Shrunk before the push_back, which may reallocate `boxes` and leave `box` dangling.
    box.last = split;
    boxes.push_back(upper);
  }
  std::vector<std::uint8_t> nearest(histogram.size());
  for (std::size_t i = 0; i < boxes.size(); ++i) out.colours[i] = Average(bins, boxes[i]);
  for (std::uint32_t b = 0; b < histogram.size(); ++b) {
    if (histogram[b] == 0) continue;
    // The same widening as in Average, so a box of one bin lies at distance 0 from its colour.
    const auto eight = [](std::uint32_t five) { return static_cast<int>(five << 3 | five >> 2); };
    const int r = eight(b >> 10), g = eight(b >> 5 & 31), bl = eight(b & 31);
    int bestDistance = 1 << 30;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      const int dr = Channel(out.colours[i], 16) - r, dg = Channel(out.colours[i], 8) - g,
                db = Channel(out.colours[i], 0) - bl;
      const int distance = dr * dr + dg * dg + db * db;
      if (distance < bestDistance)
        bestDistance = distance, nearest[b] = static_cast<std::uint8_t>(i);
    }
  }
  out.indices.resize(rgb.size());
  for (std::size_t i = 0; i < rgb.size(); ++i) out.indices[i] = nearest[bin(rgb[i])];
}

}  // namespace

IndexedPixels Quantize(std::span<const std::uint32_t> rgb) {
  IndexedPixels out;
  out.colours.assign(kColours, 0);
  if (ExactTable(rgb, out)) return out;
  // Clears the colours the failed attempt stored, since MedianCut may fill fewer than 256 entries.
  out.colours.assign(kColours, 0);
  MedianCut(rgb, out);
  return out;
}

}  // namespace platform::codec
