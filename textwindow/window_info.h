// The window information: every open framework window with its place and size, printed into
// the current Text Window, and the source that recreates the layout put on the clipboard.
#pragma once

#include "core/window_info_listing.h"

// Runs on the worker, for command 1045 of the current Text Window. The window's colours are
// as before afterwards.
void ShowWindowInfo();
// The Text Windows' part: always a header, then the open windows with their client sizes.
void ListTextWindowInfo(WindowInfoListing& listing);
