// The lenticular program's two entries, which its UserSetup and UserMain call. A test program
// calls them too, around what it adds.
#pragma once

// Opens Text Window 0, the Button Box and the Input Box with the initial parameters.
void LenticularSetup();
// One run: from the source in slot 0 to the control loop's end ("break"); without a source,
// the prompt for one.
void LenticularMain();
