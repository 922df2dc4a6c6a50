// The Image Window commands that ask in a Text Window: "&Zoom..." and "&Resize..." their
// numbers, "Draw Text" the line it draws.
#pragma once

#include <span>

#include "core/subsystem_record.h"

std::span<const ImageCommandEntry> ImageWindowPromptCommands();
