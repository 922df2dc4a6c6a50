// The program's image windows: the work image, the result and the five maps, made at Start
// from the source in slot 0.
#pragma once

// Moves the source to its place, takes the pictures' size from it, creates windows 1 to 7
// and resamples the source into the work image.
void CreateProgramWindows();
