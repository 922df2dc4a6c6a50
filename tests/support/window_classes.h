// The framework's window classes for tests and benchmarks, registered the way start-up does, so
// that the windows under test get the same styles, cursor and background as in a program.
#pragma once

#include "runtime/window_classes.h"

// Registers the five classes once per process; the Main Window class gets a name of its own
// that no program uses (no test creates a window of it). True when the registration succeeded.
inline bool RegisterTestWindowClasses() {
  static const bool registered = RegisterFrameworkClasses(u"guv_test_main");
  return registered;
}
