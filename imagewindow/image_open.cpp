// A picture file opened in a new image of its own size, as files dropped on the Main Window
// are: decoded before the image is made, so that a file whose header claims a size its data
// cannot fill costs neither an image nor the memory of the size it claims.
#include <optional>

#include "core/request_channel_record.h"
#include "guvkit.h"
#include "imagewindow/image_files.h"
#include "imagewindow/image_slots.h"

int CreatePictureImage(int slot, const char* name, int x, int y, int zoom, int depth,
                       std::u16string_view path) {
  // The creation routine's first answers, given before the file is read, so that trying the
  // slots one after the other decodes the file once.
  if (slot < 0 || slot >= kImageSlotCount || SlotInUse(slot)) {
    return CreateImageSlot(slot, name, x, y, 1, 1, zoom, depth, kLimitScreen);
  }
  const std::optional<platform::codec::Picture> picture = ReadPictureFile(path);
  if (!picture) return kCreateUnreadablePicture;
  const int created =
      CreateImageSlot(slot, name, x, y, picture->width, picture->height, zoom, depth, kLimitScreen);
  if (created == 0) DrawPictureIntoCurrentImage(*picture, 0, 0);
  return created;
}
