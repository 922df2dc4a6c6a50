// The demonstration: view_pos moves on by one position per frame.
#pragma once

// Without loop view_pos goes back and forth between 0 and pic_num - view_num, showing each
// end twice; the direction belongs to one run of the program.
enum class DemoDirection { kDown, kUp };

// With loop, the next position after pic_num - 1 is 0.
void AdvanceDemo(DemoDirection* direction);
