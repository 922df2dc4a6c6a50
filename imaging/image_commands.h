// The Image Window commands that run an operation of this subsystem on the window's image:
// the process menu's whole-image operations, test patterns, colours and drawing (with their
// point picks), the cut and the placed paste.
#pragma once

#include <span>

#include "core/subsystem_record.h"

std::span<const ImageCommandEntry> ImageOperationCommands();
