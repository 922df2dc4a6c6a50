// Six synthetic pictures that fill the current image, for checking colour handling and display.
// Each writes every pixel, repaints the current image's window and does nothing when the
// current slot is free. On an 8-bit image only each colour's low byte (blue) is stored, except
// for the grey pattern, which first sets a grey colour table.
#pragma once

// Red grows to the right, green downward, blue fades along the diagonal.
void TestPatternRgb();
// Hue across; the top half from white to full colour, the bottom half to black. A one-row
// image shows the row between the halves: full colour (S = V = 255).
void TestPatternHsv();
// Colour planes around a black centre: the first chroma component grows upward, the second to
// the right, the luminance with the distance from the centre.
void TestPatternYCrCb();
void TestPatternYuv();
void TestPatternYiq();
// A grey ramp from black to white on the top half, reversed on the bottom half.
void TestPatternGrey();
