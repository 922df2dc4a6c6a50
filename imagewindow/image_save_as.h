// The save behind the Image Window's "&Save as" command, once the save dialog has given a path
// and the filter entry it was chosen with.
#pragma once

#include <string_view>

#include "imagewindow/image_save.h"

// Saves the current image whole in the format the save dialog's filter entry stands for
// ("All Files" saves BMP), a JPEG at quality 100 while JpegQuality keeps its value. The result
// of SaveImageToPath; code 1 for an entry outside the save list.
ImageSaveResult SaveImageWithFilter(std::u16string_view path, int filterIndex);
