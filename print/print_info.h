// What a print file says about itself: its size, its resolution and, for a file this library
// wrote, the lens settings it was made with. Only the header is read, not the pixels.
#pragma once

#include <optional>
#include <string>

namespace print {

struct PrintFileInfo {
  std::string format;  // "PNG", "TIFF", "JPEG"
  int width = 0;
  int height = 0;
  double dpiX = 0;  // 0 when the file stores none
  double dpiY = 0;
  std::string lensSettings;  // empty when the file carries none
};

// nullopt with *why set for a missing file or one of another format.
std::optional<PrintFileInfo> ReadPrintFileInfo(const std::string& path, std::string* why);

}  // namespace print
