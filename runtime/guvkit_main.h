// The program's entry: what the GUI main and the script runner call to run the framework.
#pragma once

// The program: start-up, the UI thread's message loop, shutdown. Returns the exit code.
int GuvkitMain();
// The script runner skips the Main Window's drop-in animation; the window then starts at its
// resting place. Set before GuvkitMain.
extern bool SkipDropInAnimation;
