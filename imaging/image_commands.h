// The Image Window commands that run an operation of this subsystem on the window's image.
#pragma once

#include <span>

#include "core/subsystem_record.h"

std::span<const ImageCommandEntry> ImageOperationCommands();
