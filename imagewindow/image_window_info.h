// The Image Windows' part of the window information.
#pragma once

#include "core/window_info_listing.h"

// The slots in use, ascending: depth and limit mode in their own colours on screen, and the
// creation call of the matching kind (8-bit or not, free limits or not) in the source.
void ListImageWindowInfo(WindowInfoListing& listing);
