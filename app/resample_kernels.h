// The five kernels that resample the source strip (window 0) into the work image (window 1).
// Each takes (source width, source height, destination width, destination height), reads the
// source with GUV_GetPixel (black outside) and writes every destination pixel.
#pragma once

void ResampleNearest(int sourceWidth, int sourceHeight, int width, int height);
void ResampleBilinear(int sourceWidth, int sourceHeight, int width, int height);
void ResampleBicubic(int sourceWidth, int sourceHeight, int width, int height);
void ResampleBilinear01(int sourceWidth, int sourceHeight, int width, int height);
void ResampleBilinear02(int sourceWidth, int sourceHeight, int width, int height);

// A sample of the current image at a real position: rounded to nearest and clamped.
int SampleBilinear(double x, double y);
int SampleBicubic(double x, double y);
// Bilinear01's mix of one channel's four corners, truncated and not clamped.
int Bilinear01Mix(int p00, int p10, int p01, int p11, double fx, double fy);
