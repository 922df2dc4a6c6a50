// The Image Window's graph tools of the "Information..." submenu: the user picks a row (the
// line tools) or a rectangle (Area(CrCb)) on the window's image, which becomes current, and
// the graph is made from it in a new Image Window (imaging/inspection_graphs.h). A cancelled
// pick ends the tool without a graph.
#pragma once

#include "platform/types.h"

// `command` is one of the line tools: kCommandLineRgb, kCommandLineHsv, kCommandLineYCrCb,
// kCommandLineCrCb, kCommandLineLumi.
void RunLineGraphTool(platform::HWND window, int command);
void RunAreaGraphTool(platform::HWND window);
