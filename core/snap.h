// Window snapping: while a framework window is dragged with Ctrl held, its edges snap to the
// screen's edges and to the other framework windows' edges when they come within 7 pixels.
#pragma once

#include "platform/types.h"

constexpr int kSnapCapacity = 260;  // four screen edges and 256 windows
constexpr int kSnapScreenDepth = 1000;

// Entry i is the rectangle (SnapLeft[i], SnapTop[i], SnapRight[i], SnapBottom[i]) in screen
// coordinates. The first four stand for the screen edges.
struct SnapEdgeTable {
  int SnapLeft[kSnapCapacity] = {};
  int SnapTop[kSnapCapacity] = {};
  int SnapRight[kSnapCapacity] = {};
  int SnapBottom[kSnapCapacity] = {};
  int SnapCount = 0;
};

// Empties the table and enters the four screen-edge rectangles for a usable screen of
// width x height: 1000 pixels deep, lying just outside it.
void StartSnapEdges(SnapEdgeTable* table, int width, int height);
// Enters a window's outer rectangle; ignored once the table is full.
void EnterSnapEdge(SnapEdgeTable* table, const platform::RECT& rect);
// One move step: shifts `proposed` so that its edges meet or align with the entries' edges
// within 7 pixels, each axis at most once, earlier entries first. Distances are measured from
// the proposed edges as they came in. `current` (the window before this step) is skipped
// where the table holds it.
void SnapRect(const SnapEdgeTable& table, const platform::RECT& current, platform::RECT* proposed);

// --- The framework's shared table ---------------------------------------------------------
// The screen the framework places and snaps windows on: the full-screen client area with the
// caption height added back, which is the screen above the taskbar.
platform::SIZE UsableScreenSize();
// Enters the screen edges, then the windows the installed subsystems list, in their order,
// then the Main Window.
void RebuildSnapEdges();
// While Ctrl is held: one move step of `window` snapped against the shared table.
void SnapWindowRect(platform::RECT* proposed, platform::HWND window);
// A copy of the shared table as the last rebuild left it.
SnapEdgeTable CurrentSnapEdges();
