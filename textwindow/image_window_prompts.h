// The Image Window commands that ask their numbers in Text Window 0: "&Zoom..." and
// "&Resize...".
#pragma once

#include <span>

#include "core/subsystem_record.h"

std::span<const ImageCommandEntry> ImageWindowPromptCommands();
