#include "source_rows.h"

#include "guvkit.h"

bool ReadSourcePixels(int slot, SourcePixels* source) {
  const ImageSlot& image = ImageSlotTable[slot];
  if (!image.inUse) return false;
  source->width = image.width;
  source->height = image.height;
  if (image.depth == 32) {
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
  source->words = source->widened.data();
  return true;
}

SourceRows::SourceRows(const SourcePixels& source)
    : source_(source), black_(static_cast<std::size_t>(source.width) + 2, PixelLanes{}) {}

const std::uint32_t* SourceRows::Words(int y) const {
  if (static_cast<unsigned>(y) >= static_cast<unsigned>(source_.height)) return nullptr;
  return source_.words + static_cast<std::size_t>(y) * source_.width;
}

const PixelLanes* SourceRows::Lanes(int y) {
  const std::uint32_t* words = Words(y);
  if (words == nullptr) return black_.data();
  Entry* oldest = &entries_[0];
  for (Entry& entry : entries_) {
    if (entry.y == y) {
      entry.used = ++clock_;
      return entry.lanes.data();
    }
    if (entry.used < oldest->used) oldest = &entry;
  }
  oldest->y = y;
  oldest->used = ++clock_;
  oldest->lanes.resize(black_.size());
  oldest->lanes.front() = oldest->lanes.back() = PixelLanes{};
  for (int x = 0; x < source_.width; ++x) {
    const std::uint32_t p = words[x];
    oldest->lanes[static_cast<std::size_t>(x) + 1].v =
        ChannelLanes{static_cast<double>((p >> 16) & 0xFF), static_cast<double>((p >> 8) & 0xFF),
                     static_cast<double>(p & 0xFF), 0.0};
  }
  return oldest->lanes.data();
}
