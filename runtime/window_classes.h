// The framework's five window classes.
#pragma once

#include "platform/types.h"

// Registers the Main Window class (named for this instance), then the subsystems' classes in
// record order ("guv_iw", "guv_twi", "guv_ib", "guv_bb"). False as soon as one registration
// fails.
bool RegisterFrameworkClasses(const platform::WCHAR* mainClassName);
