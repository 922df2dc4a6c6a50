// The control loop's reading of the Input Box: typed parameters are applied or turned back.
#pragma once

// Once per pass, in the order View_num, Pic_num, Pitch, Width, Height; each change that is
// applied renders again (a new width or height once, after both are read). A value turned back,
// or read otherwise than its field shows it ("9,94" as 9), is said after the renders, in the
// Text Window and on the status line, and its field then shows the value used.
void SynchroniseWithInputBox();

// At Start: the Input Box's values where they are accepted, else the last accepted ones;
// the first pass of SynchroniseWithInputBox says what was turned back.
void ReadStartParameters();
