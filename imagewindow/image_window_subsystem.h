// The Image Window subsystem's record for the runtime: its window class, the image windows to
// snap to and the image requests it carries out.
#pragma once

#include "core/subsystem_record.h"

extern const SubsystemRecord ImageWindowSubsystem;
