// The imaging subsystem's record for the runtime: the Image Window commands that run the
// whole-image operations, the test patterns, the colours and the drawing, the cut to the
// clipboard and the placed paste.
#pragma once

#include "core/subsystem_record.h"

extern const SubsystemRecord ImagingSubsystem;
