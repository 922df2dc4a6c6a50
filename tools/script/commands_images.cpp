// Image slot commands: save-slot, wait-pick. The slot table and the pixel memory belong to the
// worker thread and are not atomic, so unlike the rest of the runner these read the program's own
// variables: only while it is at rest, after `settle` (the worker's writes come before the
// rest that settle sees through the window layer's queue lock). Scripts settle first.
#include <cstdint>
#include <vector>

#include "core/point_picking_flag.h"
#include "guvkit.h"
#include "imagewindow/image_slots.h"
#include "platform/gdi/gdi.h"
#include "tools/script/command.h"
#include "tools/script/png_writer.h"
#include "tools/script/quoted.h"
#include "tools/script/settle.h"

namespace {

// The slot's pixels at image size, as 0x00RRGGBB words.
std::vector<std::uint32_t> ColourPixels(int slot) {
  const ImageSlot& image = ImageSlotTable[slot];
  const auto* words = reinterpret_cast<const std::uint32_t*>(PixelPointerTable[slot]);
  std::vector<std::uint32_t> pixels(words,
                                    words + static_cast<std::size_t>(image.width) * image.height);
  for (auto& p : pixels) p &= 0xFFFFFF;
  return pixels;
}

// The indices without the row padding, and the colour table as 0x00RRGGBB.
void IndexedPixels(int slot, std::vector<std::uint8_t>* indices,
                   std::vector<std::uint32_t>* palette) {
  const ImageSlot& image = ImageSlotTable[slot];
  const ImageSlotHandles& handles = ImageSlotHandleTable[slot];
  const std::size_t stride = ImageStride(8, image.width);
  for (int y = 0; y < image.height; ++y) {
    const unsigned char* row = PixelPointerTable[slot] + y * stride;
    indices->insert(indices->end(), row, row + image.width);
  }
  platform::RGBQUAD table[256];
  platform::GetDIBColorTable(handles.memoryDC, 0, 256, table);
  for (const auto& e : table) palette->push_back((e.rgbRed << 16) | (e.rgbGreen << 8) | e.rgbBlue);
}

// save-slot N FILE
Outcome SaveSlotCommand(const RunnerOptions&, const Args& args) {
  int slot = 0;
  if (args.size() != 2 || !ParseInt(args[0], &slot)) return Wrong("save-slot needs N FILE");
  if (!InUseSlotWindow(slot)) return Wrong("image slot " + args[0] + " is not in use");
  const ImageSlot& image = ImageSlotTable[slot];
  if (image.depth == 32) return WritePng(args[1], image.width, image.height, ColourPixels(slot));
  std::vector<std::uint8_t> indices;
  std::vector<std::uint32_t> palette;
  IndexedPixels(slot, &indices, &palette);
  return WritePalettePng(args[1], image.width, image.height, indices, palette);
}

// wait-pick: settles until a point pick runs, as `answer` does for a line input. Unlike a
// wait-state, it reads nothing of the program's but atomics while the worker starts the pick.
Outcome WaitPickCommand(const RunnerOptions& options, const Args& args) {
  if (!args.empty()) return Wrong("unexpected argument: " + Quoted(args[0]));
  if (!SettleUntil([] { return PointPickingActive.load() != 0; }, options.timeoutMs)) {
    return Failed("no point pick runs");
  }
  return Done();
}

}  // namespace

void AddImageCommands(CommandTable* table) {
  table->push_back({"save-slot", SaveSlotCommand});
  table->push_back({"wait-pick", WaitPickCommand});
}
