// The dialog in front, whatever its kind (message box, file, colour or font dialog), for the
// commands that answer it and for the window name `dialog`.
#pragma once

#include "platform/types.h"
#include "tools/script/command.h"

// The frontmost shown message box or dialog; null while none is shown.
platform::HWND FrontDialog();
// Clicks `dialog`'s button with control id `id` (IDOK, IDCANCEL) as a person would, and puts in
// `outcome` whether it could be reached; false when the dialog has no such button.
bool PressDialogButton(platform::HWND dialog, int id, Outcome* outcome);
