// Files dropped on the Main Window: each picture opens in a new Image Window of its own size.
#pragma once

#include "platform/types.h"

// The Main Window's WM_DROPFILES. Every file whose header names a picture gets the first free slot
// from where the previous file of the drop stopped, a 32-bit image of the picture's size named
// "NNN <file name>", the picture drawn at its top-left corner, and its window shown; the image
// that was current before stays current. The picture is decoded before its image is made:
// files that are no pictures, and files whose pixels cannot be read, are skipped without a
// word and leave no image. Finishes the drop.
void OnMainWindowDrop(platform::HDROP drop);
