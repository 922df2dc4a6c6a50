// The control loop's reading of the Input Box: typed parameters are applied or turned back.
#pragma once

// Once per pass, in the order View_num, Pic_num, Pitch, Width, Height; each change that is
// applied renders again (a new width or height once, after both are read).
void SynchroniseWithInputBox();

// At Start: the Input Box's values where they are accepted, else the last accepted ones.
void ReadStartParameters();
