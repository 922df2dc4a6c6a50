// Loading and saving by the paths a person picks or drops, as the platform gives them (UTF-16
// of the file system's bytes). They never pass through the ANSI code page, which may not hold
// them; GUV_LoadImage and GUV_SaveImage are these on their ANSI path. Worker thread only.
#pragma once

#include <string_view>

#include "imagewindow/image_save.h"

// GUV_LoadImage's results and steps on `path`.
int LoadImageFromPath(std::u16string_view path, int x, int y);
// GUV_SaveImage's results and steps on `path`, the format's extension appended by its rule,
// with the reason of a failure.
ImageSaveResult SaveImageToPath(int width, int height, int format, std::u16string_view path);
