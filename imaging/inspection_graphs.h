// The inspection graphs of the Image Window's "Information..." tools: new 32-bit Image Windows
// at (0, 0), zoom 100, in the first slot that takes them, drawn from a row or a rectangle of
// the current image. The graph becomes the current image (the inspected one is then the top of
// the selection stack) and its window is repainted. When no slot takes the graph (all in use,
// or the window cannot be fitted) nothing is made and nothing is reported.
#pragma once

#include "imagewindow/image_window.h"

// The graph of row y of the current image for one of the five line tools: "RGB(Y=y)",
// "HSV(Y=y)" and "Luminance(Y=y)" (W + 12) x 128, "YCrCb(Y=y)" (W + 20) x 128 with W the
// image's width, each with its component curves and labels; "CrCb(Y=y)" the 256 x 256 chroma
// path. The graph's slot, or -1 when none was made (or `command` is no line tool).
int MakeLineGraph(int command, int y);
// "CrCb(x1,y1)-(x2,y2)", 256 x 256: the chroma paths of the rectangle's rows (x1 <= x2,
// y1 <= y2). The graph's slot, or -1.
int MakeAreaGraph(int x1, int y1, int x2, int y2);
