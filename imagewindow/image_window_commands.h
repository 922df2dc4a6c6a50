// The Image Window commands that need nothing beyond the image slots, the image clipboard and
// the image files: copy, the paste at the top-left corner, load, save, the fixed zooms and
// destroy.
#pragma once

#include <span>

#include "core/subsystem_record.h"

std::span<const ImageCommandEntry> ImageSlotCommands();
