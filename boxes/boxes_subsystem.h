// The boxes' record for the runtime: the Input Box and Button Box window classes.
#pragma once

#include "core/subsystem_record.h"

extern const SubsystemRecord BoxesSubsystem;
