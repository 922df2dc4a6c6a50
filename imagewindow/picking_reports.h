// What the Image Window procedure tells a running point pick: the pointer's moves and left
// clicks over the picked image's window, in image pixels, and a right or middle click there as
// a cancel. The pickers (imaging/point_pickers.h) read and clear these; each is a plain int
// written by one side and cleared by the other. Everything here lives on the worker thread,
// which owns the Image Windows and runs the pickers; PointPickingActive alone is also read by
// other threads.
#pragma once

#include "core/point_picking_flag.h"
#include "platform/types.h"

extern int PickSlot;  // the slot being picked on; -1 while no pick runs
extern int ClickPending;
extern int ClickX, ClickY;
extern int ClickShift;  // 1 when Shift was held at the click
extern int MovePending;
extern int MoveX, MoveY;  // kept between picks: a new pick draws its first feedback there
extern int CancelPending;

// The Image Window procedure's WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_RBUTTONDOWN and
// WM_MBUTTONDOWN. Returns true while a pick runs: the message was reported, when it came from
// the picked window, or is to be ignored, when it came from another one. False when no pick
// runs; a right or middle press then opens a menu.
bool ReportToPicker(platform::HWND window, platform::UINT msg, platform::WPARAM wParam,
                    platform::LPARAM lParam);
