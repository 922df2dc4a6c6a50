// Loading and saving by the paths a person picks or drops, as the platform gives them (UTF-16
// of the file system's bytes). They never pass through the ANSI code page, which may not hold
// them; GUV_LoadImage and GUV_SaveImage are these on their ANSI path. Worker thread only.
#pragma once

#include <optional>
#include <string_view>

#include "imagewindow/image_save.h"
#include "platform/codec/picture.h"

// GUV_LoadImage's results and steps on `path`.
int LoadImageFromPath(std::u16string_view path, int x, int y);
// The picture `path` names, decoded; nothing for a file that is no regular file, cannot be
// decoded, or has no pixels.
std::optional<platform::codec::Picture> ReadPictureFile(std::u16string_view path);
// GUV_LoadImage's drawing of a decoded picture at (x, y) of the current image, which is in use.
void DrawPictureIntoCurrentImage(const platform::codec::Picture& picture, int x, int y);
// A new image in `slot` of the size of the picture `path` names, the picture drawn at its
// top-left corner; the file is decoded first, so that one that cannot be read costs no image
// and answers kCreateUnreadablePicture. Otherwise CreateImageSlot's codes and steps, with the
// picture's size; an occupied slot answers before the file is read.
int CreatePictureImage(int slot, const char* name, int x, int y, int zoom, int depth,
                       std::u16string_view path);
// GUV_SaveImage's results and steps on `path`, the format's extension appended by its rule,
// with the reason of a failure.
ImageSaveResult SaveImageToPath(int width, int height, int format, std::u16string_view path);
