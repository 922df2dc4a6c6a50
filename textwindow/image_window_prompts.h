// The Image Window commands that talk in a Text Window: "&Zoom..." and "&Resize...", which ask
// their numbers in Text Window 0, "Draw Text", which asks for the line it draws, the "Pixel"
// tool, which prints there, and TrueType "Draw", which asks for its line.
#pragma once

#include <span>

#include "core/subsystem_record.h"

std::span<const ImageCommandEntry> ImageWindowPromptCommands();
