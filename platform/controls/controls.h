// The system control classes: "STATIC" and "BUTTON".
//
// They are registered on first use of CreateWindowEx, as the desktop has them from the start.
#pragma once

#include "platform/types.h"

namespace platform {

// STATIC styles.
constexpr DWORD SS_LEFT = 0x0000;
constexpr DWORD SS_CENTER = 0x0001;
constexpr DWORD SS_RIGHT = 0x0002;
constexpr DWORD SS_SIMPLE = 0x000B;
constexpr DWORD SS_NOTIFY = 0x0100;
constexpr DWORD SS_CENTERIMAGE = 0x0200;

// BUTTON styles and notifications.
constexpr DWORD BS_PUSHBUTTON = 0x0000;
constexpr DWORD BS_DEFPUSHBUTTON = 0x0001;
constexpr DWORD BS_MULTILINE = 0x2000;
constexpr WORD BN_CLICKED = 0;

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;

void EnsureSystemClasses();

}  // namespace platform
