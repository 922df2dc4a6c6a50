// The imaging subsystem's record for the runtime: the Image Window commands that run the
// whole-image operations, the test patterns, the drawing colour and the cut to the clipboard.
#pragma once

#include "core/subsystem_record.h"

extern const SubsystemRecord ImagingSubsystem;
