// The work image and the map windows, made from the source for the current parameters.
#pragma once

// Resamples the source strip (sourceWidth columns of window 0) into window 1, workWidth
// wide and height high, with the kernel of resample_mode; other modes do nothing.
void ResampleSource(int sourceWidth, int workWidth);
// Recreates window 1 at the size of the current parameters, resamples into it and shows it,
// then resizes the map windows 3 to 7.
void RebuildWorkImages();
