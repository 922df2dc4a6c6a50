/*
 * Turns a window's pixels into 32-bit words and then, on demand, into padded rows of doubles.
 * ReadSourcePixels has to succeed before a SourceRows is built, because the constructor sizes the
 * black rows from the width and keeps a reference to the SourcePixels. Lanes and Planar both go
 * through Kept, with separate four-row stores that share one clock.
 */
#include "app/source_rows.h"

#include <type_traits>

#include "guvkit.h"

bool ReadSourcePixels(int slot, SourcePixels* source) {
  const ImageSlot& image = ImageSlotTable[slot];
  if (!image.inUse) return false;
  source->width = image.width;
  source->height = image.height;
  if (image.depth == 32) {
    // Nothing is copied here, so the words last only as long as the window's own pixel memory.
    source->words = guvkit_detail::PixelWord(slot, 0, 0);
    return true;
  }
  source->widened.resize(static_cast<std::size_t>(image.width) * image.height);
  for (int y = 0; y < image.height; ++y) {
    const unsigned char* row = guvkit_detail::PixelByte(slot, 0, y);
    for (int x = 0; x < image.width; ++x) {
      source->widened[static_cast<std::size_t>(y) * image.width + x] = row[x];
    }
  }
  // This points into the struct's own buffer, so a copy of the struct would still point at the
  // original's.
  source->words = source->widened.data();
  return true;
}

SourceRows::SourceRows(const SourcePixels& source)
    : source_(source),
      planarStride_(static_cast<std::size_t>(source.width) + 2 + kPlanarSlack),
      black_(static_cast<std::size_t>(source.width) + 2, PixelLanes{}),
      black_planar_(3 * planarStride_, 0.0) {}

const std::uint32_t* SourceRows::Words(int y) const {
  // As unsigned, a negative y becomes huge, so one comparison rejects both ends.
  if (static_cast<unsigned>(y) >= static_cast<unsigned>(source_.height)) return nullptr;
  return source_.words + static_cast<std::size_t>(y) * source_.width;
}

template <typename Value, typename Fill>
const Value* SourceRows::Kept(int y, std::vector<Value>* black, Fill&& fill) {
  const std::uint32_t* words = Words(y);
  if (words == nullptr) return black->data();
  Entry<Value>* const entries = [&] {
    if constexpr (std::is_same_v<Value, PixelLanes>) {
      return lanes_;
    } else {
      return planar_;
    }
  }();
  Entry<Value>* oldest = &entries[0];
  for (int i = 0; i < 4; ++i) {
    Entry<Value>& entry = entries[i];
    if (entry.y == y) {
      entry.used = ++clock_;
      return entry.values.data();
    }
    // Never-filled entries have used 0 and go first; after rows 0 to 3 in order, row 4 replaces
    // row 0.
    if (entry.used < oldest->used) oldest = &entry;
  }
  oldest->y = y;
  oldest->used = ++clock_;
  // The padding stays black: the conversions write only the image's columns.
  if (oldest->values.size() != black->size()) oldest->values = *black;
  fill(words, oldest->values.data());
  return oldest->values.data();
}

const PixelLanes* SourceRows::Lanes(int y) {
  return Kept(y, &black_, [&](const std::uint32_t* words, PixelLanes* lanes) {
    for (int x = 0; x < source_.width; ++x) {
      const std::uint32_t p = words[x];
      lanes[x + 1].v =
          ChannelLanes{static_cast<double>((p >> 16) & 0xFF), static_cast<double>((p >> 8) & 0xFF),
                       static_cast<double>(p & 0xFF), 0.0};
    }
  });
}

PlanarRow SourceRows::Planar(int y) {
  const double* row = Kept(y, &black_planar_, [&](const std::uint32_t* words, double* planar) {
    for (int c = 0; c < 3; ++c) {
      double* channel = planar + c * planarStride_ + 1;
      // Shifts 16, 8 and 0 take red, green and blue: 0x112233 gives 17, 34 and 51.
      const int shift = 16 - 8 * c;
      for (int x = 0; x < source_.width; ++x) channel[x] = (words[x] >> shift) & 0xFF;
    }
  });
  return {{row, row + planarStride_, row + 2 * planarStride_}};
}
