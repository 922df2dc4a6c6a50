// What threads other than the worker may read of the Button Box: its press counters, which the
// worker adds to and the user program reads and clears.
#pragma once

constexpr int kButtonBoxMaxButtons = 256;

// The presses of button `index` (0 to kButtonBoxMaxButtons - 1) the program has not taken yet.
int ButtonBoxPresses(int index);
