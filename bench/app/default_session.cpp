#include "bench/app/default_session.h"

#include <unistd.h>

#include <cstdio>

#include "app/app_state.h"
#include "app/beta_render.h"
#include "app/image_access.h"
#include "app/work_images.h"
#include "bench/support/synthetic_photo.h"
#include "guvkit.h"
#include "platform/codec/encode.h"

std::string WritePairFile() {
  const std::vector<std::uint32_t> pair = SyntheticStereoPair(kPairWidth / 2, kPairHeight);
  platform::codec::SourceBitmap bitmap;
  bitmap.width = kPairWidth;
  bitmap.height = kPairHeight;
  bitmap.rgb = pair;
  char folder[] = "/tmp/lenticular_bench_XXXXXX";
  if (mkdtemp(folder) == nullptr) return {};
  const std::string path = std::string(folder) + "/pair.png";
  platform::codec::WriteFileBytes(path,
                                  *platform::codec::FindEncoder("image/png")->encode(bitmap, {}));
  return path;
}

void RemovePairFile(const std::string& path) {
  std::remove(path.c_str());
  rmdir(path.substr(0, path.rfind('/')).c_str());
}

void OpenDefaultSession(const std::string& pairPath) {
  App = AppState{};
  GUV_CreateImage(kSourceSlot, "000 pair.png", 0, 232, kPairWidth, kPairHeight, 100);
  GUV_LoadImage(pairPath.c_str(), 0, 0);
  App.picture_width = ImageSlotTable[kSourceSlot].width / App.pic_num;
  App.source_height = ImageSlotTable[kSourceSlot].height;
  const int workWidth = App.scale * App.pic_num * App.width;
  GUV_CreateImage(kWorkSlot, "work", 0, 300, workWidth, App.height, 100);
  ResampleSource(App.pic_num * App.picture_width, workWidth);
  GUV_ShowImage(kWorkSlot);
  GUV_CreateImage(kResultSlot, "Hello,there!", App.result_x, App.result_y, App.width, App.height,
                  100);
  const char* const mapNames[] = {"pos map", "point map", "th flg map", "aa map", "aa pos map"};
  for (int slot = kPosMapSlot; slot <= kSecondPosMapSlot; ++slot) {
    GUV_CreateImage(slot, mapNames[slot - kPosMapSlot], 0, 300, App.scale * App.width,
                    App.height / App.scale, 10);
  }
  BuildBetaMaps();
  RenderBeta();
}

long SessionPixelBytes() {
  long bytes = 0;
  for (int slot = kSourceSlot; slot <= kSecondPosMapSlot; ++slot) {
    const ImageSlot& image = ImageSlotTable[slot];
    if (image.inUse) bytes += long{ImageStride(image.depth, image.width)} * image.height;
  }
  return bytes;
}
