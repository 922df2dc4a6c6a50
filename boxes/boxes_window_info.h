// The boxes' part of the window information.
#pragma once

#include "core/window_info_listing.h"

// The Input Box, then the Button Box, each only while open: place, layout and sizes, and the
// calls that open, size and title it again.
void ListBoxesWindowInfo(WindowInfoListing& listing);
