// The TrueType faces a font chooser offers: the family names fontconfig knows of its scalable
// fonts, and the desktop's Japanese gothic face names, which the platform serves with IPAGothic.
#pragma once

#include <string>
#include <vector>

namespace platform {

// Sorted, each name once.
std::vector<std::u16string> InstalledFontFaces();

}  // namespace platform
