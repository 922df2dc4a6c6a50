// The framework's five window classes.
#pragma once

#include "platform/types.h"

// Registers the Main Window class (named for this instance) and "guv_iw", "guv_twi",
// "guv_ib", "guv_bb", in that order. False as soon as one registration fails.
bool RegisterFrameworkClasses(const platform::WCHAR* mainClassName);
