// The kernels and renders of the lenticular program in their plain per-pixel form, as the
// reference of the program's row-wise ones.
#pragma once

namespace per_pixel {

void ResampleNearest(int sourceWidth, int sourceHeight, int width, int height);
void ResampleBilinear(int sourceWidth, int sourceHeight, int width, int height);
void ResampleBicubic(int sourceWidth, int sourceHeight, int width, int height);
void ResampleBilinear01(int sourceWidth, int sourceHeight, int width, int height);
void ResampleBilinear02(int sourceWidth, int sourceHeight, int width, int height);
// From the maps windows 3 to 7 that BuildBetaMaps drew.
void RenderBeta();
void RenderStable();
void RenderPrint();

}  // namespace per_pixel
