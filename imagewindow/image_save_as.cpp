#include "imagewindow/image_save_as.h"

#include "guvkit.h"
#include "imagewindow/image_file_settings.h"
#include "imagewindow/image_files.h"
#include "imagewindow/image_slots.h"

namespace {

constexpr int kJpegFormat = 1;
constexpr int kMenuJpegQuality = 100;

}  // namespace

int SaveImageWithFilter(std::u16string_view path, int filterIndex) {
  const int format = SaveFormatOfFilter(filterIndex);
  if (format < 0) return 1;
  if (!SlotInUse(CurrentImage)) return 3;
  const ImageSlot& image = ImageSlotTable[CurrentImage];
  const int kept = JpegQuality;
  if (format == kJpegFormat) JpegQuality = kMenuJpegQuality;
  const int result = SaveImageToPath(image.width, image.height, format, path);
  JpegQuality = kept;
  return result;
}
