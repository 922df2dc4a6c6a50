// GUVKIT: the programming interface for user programs.
//
// A user program defines UserSetup and UserMain and links with the framework's `guvkit`
// library through guvkit_add_program (CMake), which gives it a GUI executable and a script
// runner. Both entries run on the worker thread. Text is in the ANSI code page (CP932).
// Objects are addressed by small numbers: image slots 0..255, Text Windows 0..255.
#pragma once

#include <atomic>
#include <cstdint>

#include "guvkit_image_memory.h"

// printf-style checking of the formatting calls' arguments, where the compiler offers it.
#if defined(__GNUC__) || defined(__clang__)
#define GUV_PRINTF_LIKE(formatIndex, firstArgument) \
  __attribute__((format(printf, formatIndex, firstArgument)))
#else
#define GUV_PRINTF_LIKE(formatIndex, firstArgument)
#endif

// --- Supplied by the user program ---------------------------------------------------------------
void UserSetup();
void UserMain();

// --- Run control and notices -------------------------------------------------------------------
// The run-control words shared by the UI thread and the worker. StopRequested is 1 once the
// user chose Stop or Exit; long-running user code polls it and returns from UserMain.
// ExitState: 0 running, 1 exit requested, 2 the worker has finished.
extern std::atomic<int> StartRequested;
extern std::atomic<int> Running;
extern std::atomic<int> StopRequested;
extern std::atomic<int> ExitState;

// A "Pause" message box showing `text` (ANSI); returns when the user closes it.
void GUV_Pause(const char* text);
// Shows `text` (ANSI) on the Main Window's status line for `ms` milliseconds (for good when 0
// or less), centred and cut as the framework's own status texts are; then the line shows again
// what it showed before, unless the framework has put a text of its own there meanwhile ("Input
// text" while a line is typed). A later call replaces the text and starts its time afresh.
void GUV_ShowStatus(const char* text, int ms);
// Waits `ms` milliseconds while the program's windows go on reacting (boxes, Text Windows,
// Image Windows); 1 when Stop was chosen meanwhile (then at once), else 0.
int GUV_Wait(int ms);
// Designates the Main Window to GUV_SetForeground (the window information's source ends with it).
constexpr int GUVMAINWINDOW = -1;
// Brings the designated framework window to the front: 0 done, 1 no such window is open.
int GUV_SetForeground(int window);

// --- Text Windows -------------------------------------------------------------------------------
// Console windows 0..255 for output and typed lines; one of them, the current one, receives all
// output and input.

// Opens Text Window `index` (0..255) with its top-left corner at screen (x, y) and a client
// area of width x height pixels, and makes it current. Negative x or y: the system's default
// position; negative width: 400; negative height: 300. 0 opened; 1 already open (then only
// brought to the front and made current); 2 index out of range.
int GUV_OpenTextWindow(int index, int x, int y, int width, int height);
// printf into the current Text Window: wraps at the right edge, scrolls at the bottom, echoes to
// the window's log, and lets the windows repaint. At most 4095 bytes per call.
void GUV_Printf(const char* format, ...) GUV_PRINTF_LIKE(1, 2);
// Reads one line typed into the current Text Window into `buffer` (256 bytes), without the
// Enter; empty when the input was ended from outside (window closed, Exit) or no Text Window
// is open.
void GUV_InputText(char* buffer);
// Empties the current Text Window and moves its output to the top left; a logging window's
// log gets a line break.
void GUV_ClearTextWindow();

// --- Input Box ----------------------------------------------------------------------------------
// One box of 1..30 labelled fields for typed parameters. A value the user types reaches the
// program once the field is left (Tab, a click elsewhere) or Enter is pressed. While the box is
// closed every read gives 0 and every write does nothing; indexes outside the items likewise.

// Opens the box with its top-left corner at screen (x, y); does nothing while one is open.
// Items "Item 0", "Item 1", ... start with the value "0".
void GUV_OpenInputBox(int x, int y, int items);
void GUV_CloseInputBox();
void GUV_SetInputBoxTitle(int index, const char* title);
void GUV_SetInputBoxInt(int index, int value);
// Shown with 10 significant digits, as gcvt gives them.
void GUV_SetInputBoxDouble(int index, double value);
int GUV_GetInputBoxInt(int index);        // atoi of the value
double GUV_GetInputBoxDouble(int index);  // atof of the value
// The value as typed, the text the two reads above convert, into `buffer` of `size` bytes,
// terminated and cut at a whole character where it does not fit: 0 read; 1 while the box is
// closed or for an index outside the items (the buffer then empty), which tells a closed box
// from an emptied field. Nothing is written for a null buffer or a size below 1.
int GUV_GetInputBoxText(int index, char* buffer, int size);
// The widths of the label and field columns in pixels (both at least 1), kept for later boxes.
void GUV_ResizeInputBox(int isize, int esize);

// --- Button Box ---------------------------------------------------------------------------------
// One box of nx x ny push buttons (at most 256), numbered row by row and titled "0", "1", ...
// at first. A click, or a digit key while the box has the focus, adds one to the button's
// press counter; the program polls the counters. While the box is closed there is nothing to
// read or set.

// Does nothing while a box is open, or for nx or ny below 1 or more than 256 buttons.
void GUV_OpenButtonBox(int x, int y, int nx, int ny);
void GUV_CloseButtonBox();
// A line break in `title` starts a new line on the button.
void GUV_SetButtonBoxTitle(int index, const char* title);
// The presses of button `index` since the last call, which clears them.
int GUV_GetButtonBoxPress(int index);
// Makes the client area width x height pixels; the buttons share it.
void GUV_ResizeButtonBox(int width, int height);

// --- Images -------------------------------------------------------------------------------------
// Up to 256 images, each in a numbered slot (0..255) and shown in its own Image Window. All image
// calls run on the worker thread. Results: 0 success, otherwise the codes given.

// Creation: 0 created; 1 slot already in use; 2 the window cannot be fitted on the screen;
// 3 the bitmap cannot be made (or a bad depth); 4 slot outside 0..255. The new image is black,
// becomes the current image and pushes the previous one on the selection stack. x or y of -1:
// the system's default position. width and height below 1 become 1. zoom in percent is a
// request that is fitted to the window limits. The FL forms allow windows up to twice the
// screen and as small as one pixel; the 8 forms make 8-bit images with a grey colour table.
// A null name is an empty one; positions and sizes beyond what a window can have are held to
// the platform's limits.
int GUV_CreateImage(int slot, const char* name, int x, int y, int width, int height, int zoom);
int GUV_CreateImageFL(int slot, const char* name, int x, int y, int width, int height, int zoom);
int GUV_CreateImage8(int slot, const char* name, int x, int y, int width, int height, int zoom);
int GUV_CreateImage8FL(int slot, const char* name, int x, int y, int width, int height, int zoom);
// 1 when the slot is out of range or free.
int GUV_DestroyImage(int slot);
int GUV_ShowImage(int slot);
// GUV_SelectImage and GUV_RestoreImage are inline, below.
// Re-creates the image at a new size, all pixels 0, keeping name, position, zoom request,
// stretch mode and 8-bit colour table. 1 out of range or free; else the creation code.
int GUV_ResizeImage(int slot, int width, int height);
// 2 when the zoom cannot be fitted (nothing changes).
int GUV_SetZoom(int slot, int zoom);
// COLORONCOLOR (3) or HALFTONE (4); Get gives 0 for an out-of-range or free slot.
int GUV_GetStretchMode(int slot);
int GUV_SetStretchMode(int slot, int mode);
// `colours` are colour-table entries of 4 bytes (blue, green, red, reserved) for the current
// image from entry 0: 1 the current image is free; 2 it is not an 8-bit image; 3 `colours`
// is null while `count` is above 0 (nothing is changed).
int GUV_SetPalette(const void* colours, int count);
// Fills `colours` with the 256 colour-table entries of the current image, codes as
// GUV_SetPalette (3: `colours` is null).
int GUV_GetPalette(void* colours);

// --- Image files
// Paths are ANSI (CP932) text of at most 259 characters. Neither call repaints a window.
// Draws the picture file (PNG, JPEG, GIF, TIFF, BMP/DIB/RLE, ICO) into the current image at
// its own size with its top-left corner at (x, y), clipped to the image, composited over the
// pixels there where it is transparent; an 8-bit image first takes the picture's colour table
// into its first entries and stores each colour as its table's nearest entry. 0 loaded; 1 the
// file cannot be read (the image is unchanged); 2 the current image is free.
int GUV_LoadImage(const char* path, int x, int y);
// Writes the current image's top-left width x height pixels, black beyond its edges, as
// format 0 BMP, 1 JPEG, 2 GIF, 3 PNG, 4 TIFF; the extension (".bmp", ".jpg", ".gif", ".png",
// ".tif") is appended unless the name's last 4 characters already are it, in any case.
// 0 saved; 1 the format is unknown or the encoder or the file system failed; 2 width or
// height is 0 or less; 3 the current image is free.
int GUV_SaveImage(int width, int height, int format, const char* path);

// Makes the slot current, pushing the previous current image (8 deep, oldest lost); 1 (nothing
// changes) when the slot is out of range or free.
inline int GUV_SelectImage(int slot) {
  if (!guvkit_detail::ImageSlotInUse(slot)) return 1;
  SelectionStack.Push(CurrentImage);
  CurrentImage = slot;
  return 0;
}
// Pops the selection stack into the current image; 1 (nothing changes) when its top is free.
inline int GUV_RestoreImage() {
  const int slot = SelectionStack.At(0);
  if (!guvkit_detail::ImageSlotInUse(slot)) return 1;
  CurrentImage = slot;
  SelectionStack.Pop();
  return 0;
}

// --- Pixels, colours and drawing -----------------------------------------------------------------
// Everything draws into the current image. A colour is 0x00RRGGBB; on an 8-bit image only its low
// byte, a colour-table index, is stored. A point is inside when x, taken as unsigned, is below the
// width and y below the height; nothing outside is ever written or read.

// The pen: the pixel last set, or the end of the last line drawn.
extern int PenX;
extern int PenY;

// Stores the colour at (x, y) when inside; the pen moves to (x, y) in any case.
inline void GUV_SetPixel(int x, int y, int colour) {
  PenX = x;
  PenY = y;
  guvkit_detail::PlotPixel(x, y, colour);
}

// The pixel at (x, y): the colour, or the index zero-extended; 0 when outside.
inline int GUV_GetPixel(int x, int y) {
  const int slot = CurrentImage;
  const ImageSlot& image = ImageSlotTable[slot];
  if (!guvkit_detail::ImageHolds(image, x, y)) return 0;
  if (image.depth == 32) return static_cast<int>(*guvkit_detail::PixelWord(slot, x, y));
  return *guvkit_detail::PixelByte(slot, x, y);
}

// Both end points are drawn; the pen ends at (x2, y2).
void GUV_DrawLine(int colour, int x1, int y1, int x2, int y2);
// Outline of the rectangle in `outline`, the inside (when at least one pixel) in `fill`.
void GUV_FillBox(int x1, int y1, int x2, int y2, int outline, int fill);
void GUV_DrawCircle(int colour, int cx, int cy, int r);
// Text in the built-in 8 x 14 font, formatted as printf does (at most 4095 characters),
// in colour guv_tc with the cell's bottom row at TextY - 1, from TextX; a newline and the
// right edge return to TextLeft 16 rows lower.
void GUV_DrawText(const char* format, ...) GUV_PRINTF_LIKE(1, 2);
extern int TextX;
extern int TextY;
extern int TextLeft;
extern int guv_tc;
