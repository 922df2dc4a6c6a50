// Interactive point picking: the dialogues the Image Window's commands hold with the user to
// get a point, a row, a column, a placement, a rectangle, a line or a circle on one image.
//
// Each picker shows its prompt on the Main Window's status line, makes its image current (it
// stays current afterwards, so that the command can draw on it), refuses files dropped on the
// Main Window, and waits, keeping every window alive, for left clicks on that image's window;
// a right or middle click there cancels. Rubber bands follow the pointer, drawn with the XOR
// primitives straight into the image's pixels and erased the same way, so that no pick leaves
// a mark. Stop in the Main Window ends the wait at once.
//
// Results: kPicked (also when Stop ended the wait; the outputs then hold what was picked so
// far: zeros, or a two-click picker's first point), kPickCancelled, or kPickBadSlot for a slot
// outside 0 to 255 or free (nothing else happens then). The outputs are set to 0 first. Only
// one pick runs at a time, on the worker thread, inside a command of an Image Window.
#pragma once

constexpr int kPicked = 0;
constexpr int kPickCancelled = 1;
constexpr int kPickBadSlot = 2;

// "Click a point"; no feedback.
int PickPoint(int slot, int* x, int* y);
// "Click a point"; a horizontal line across the image follows the pointer.
int PickRow(int slot, int* x, int* y);
// "Click a point"; a vertical line through the image follows the pointer.
int PickColumn(int slot, int* x, int* y);
// "Click a point"; a w x h box centred on the pointer, with its diagonals one pixel inside
// when w and h are both above 8. The box covers the pixels a w x h bitmap takes when its
// top-left corner goes to (x - w / 2, y - h / 2) for the picked centre (x, y).
int PickPlacement(int slot, int w, int h, int* x, int* y);

// The two-click pickers: "Click the first point", then "Click the second point". A cancel
// after the first point only takes that point back and asks for it again.
// Corners ordered so that x1 <= x2 and y1 <= y2; a rubber rectangle.
int PickRectangle(int slot, int* x1, int* y1, int* x2, int* y2);
// The two points in click order; a rubber line.
int PickLine(int slot, int* x1, int* y1, int* x2, int* y2);
// The first point is the centre, the second sets the radius: the distance rounded to the
// nearest integer, halves up; a rubber circle.
int PickCircle(int slot, int* cx, int* cy, int* r);

// Ends every pick: the status line back at "N-bit color" for the screen's depth, no pick
// running, the Main Window taking dropped files again (unless the user program runs, which
// keeps it refusing them). A picker erases its feedback before it calls this.
void EndPicking();
