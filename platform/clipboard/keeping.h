// How the clipboard holds a format's data (internal to platform/clipboard): as a global memory
// block, or as a handle of another kind (CF_BITMAP keeps a bitmap).
//
// The table's converters work on bytes; a keeping turns what it holds into those bytes and
// back, so that the core can make one format from another, and send it to other programs,
// whatever the two are kept as. A block's bytes are its contents; a bitmap's are a packed DIB
// (the contents of a CF_DIB block).
#pragma once

#include <vector>

#include "platform/clipboard/clipboard.h"

namespace platform::clipboard {

struct Keeping {
  // Takes a program's handle for the clipboard; false when it is not of this kind or cannot
  // be taken (then it stays the program's).
  bool (*adopt)(ClipboardHandle data);
  void (*release)(ClipboardHandle data);
  bool (*read)(ClipboardHandle data, std::vector<BYTE>* bytes);
  // A handle the clipboard owns, holding `bytes`; null when they cannot be kept so.
  ClipboardHandle (*make)(const std::vector<BYTE>& bytes);
};

const Keeping& BlockKeeping();
const Keeping& BitmapKeeping();

}  // namespace platform::clipboard
