// The Text Window subsystem's record for the runtime: its window class, line input and logs
// at Exit, the open Text Windows to snap to and the opening request.
#pragma once

#include "core/subsystem_record.h"

extern const SubsystemRecord TextWindowSubsystem;
