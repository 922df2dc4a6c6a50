/*
 * Turns the save dialog's filter entry into a format number and hands the current image at its
 * full size to SaveImageToPath. The quality travels through the global JpegQuality, which is
 * therefore set before that call and put back after it.
 */
#include "imagewindow/image_save_as.h"

#include "guvkit.h"
#include "imagewindow/image_file_settings.h"
#include "imagewindow/image_files.h"
#include "imagewindow/image_slots.h"

namespace {

// The index of image/jpeg in kFormatMimeTypes (image_save.cpp).
constexpr int kJpegFormat = 1;
constexpr int kMenuJpegQuality = 100;

}  // namespace

ImageSaveResult SaveImageWithFilter(std::u16string_view path, int filterIndex) {
  const int format = SaveFormatOfFilter(filterIndex);
  if (format < 0) return {1, "no format for the chosen file type"};
  // Tested here too, because the slot's width and height are read before SaveImageToPath makes its
  // own check.
  if (!SlotInUse(CurrentImage)) return {3, "no image is current"};
  const ImageSlot& image = ImageSlotTable[CurrentImage];
  const int kept = JpegQuality;
  if (format == kJpegFormat) JpegQuality = kMenuJpegQuality;
  ImageSaveResult result = SaveImageToPath(image.width, image.height, format, path);
  JpegQuality = kept;
  return result;
}
