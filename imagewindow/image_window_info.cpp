/*
 * Walks the image slot table and describes each slot in use twice: a coloured line for the screen
 * and a creation call for the source text. The position is read from the live window, while the
 * name, size, zoom, depth and limit mode come from the slot.
 */
#include "imagewindow/image_window_info.h"

#include "guvkit.h"
#include "imagewindow/image_slots.h"
#include "platform/window/window.h"

namespace {

constexpr int kDepthColour = 0x0080FF;
constexpr int kLimitModeColour = 0xFF00FF;

// Any depth other than 32 takes an 8-bit form, and limitMode 0 takes the FL form: depth 8 with
// limitMode 0 gives GUV_CreateImage8FL.
const char* CreationCall(const ImageSlot& image) {
  if (image.depth == 32) return image.limitMode != 0 ? "GUV_CreateImage" : "GUV_CreateImageFL";
  return image.limitMode != 0 ? "GUV_CreateImage8" : "GUV_CreateImage8FL";
}

void ListImage(WindowInfoListing& listing, int slot, const ImageSlot& image) {
  platform::RECT r{};
  platform::GetWindowRect(ImageSlotHandleTable[slot].window, &r);
  const int white = WindowInfoListing::kNormalColour;
  listing.Show(white, " %d ", slot);
  listing.Show(kDepthColour, "%d ", image.depth);
  listing.Show(kLimitModeColour, "%d ", image.limitMode);
  listing.Show(white, " '%s' X:%d Y:%d W:%d H:%d ZM:%d%%\n", image.name, r.left, r.top, image.width,
               image.height, image.zoom);
  listing.AddSource("\t%s(%d,\"%s\",%d,%d,%d,%d,%d);\n", CreationCall(image), slot,
                    SourceLiteral(image.name).c_str(), r.left, r.top, image.width, image.height,
                    image.zoom);
}

}  // namespace

void ListImageWindowInfo(WindowInfoListing& listing) {
  // Both headings wait for the first slot in use, so without images nothing is listed.
  bool headed = false;
  for (int slot = 0; slot < kImageSlotCount; ++slot) {
    const ImageSlot& image = ImageSlotTable[slot];
    if (!image.inUse) continue;
    if (!headed) {
      listing.Show(WindowInfoListing::kHeaderColour, "[Image Window]\n");
      listing.AddSource("\t// [Image Window]\n");
      headed = true;
    }
    ListImage(listing, slot, image);
  }
}
