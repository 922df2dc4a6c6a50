// The instance number: up to ten instances run at once and find each other by the Main
// Window class name "guvkit_mw%d".
#pragma once

#include "platform/types.h"

constexpr int kMaxInstances = 10;
constexpr int kMainClassNameUnits = 11;  // "guvkit_mw9" and its terminator fill it exactly

void FormatMainClassName(int instance, platform::WCHAR (&name)[kMainClassNameUnits]);
// The first number 0..9 without a live Main Window of its class, or -1 when all are taken.
int FindFreeInstanceNumber();
