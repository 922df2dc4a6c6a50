// The status the program prints into the current Text Window after every render.
#pragma once

// Clears the current Text Window and lists the parameters and modes, one a line.
void PrintStatus();
