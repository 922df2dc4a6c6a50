// Test user program: a layout with every kind of framework window, whose names, labels and
// titles hold what a string literal must escape (a double quote, a backslash, a line feed) and
// a double-byte character whose second byte is a backslash (CP932 0x95 0x5C).
#include "guvkit.h"

void UserSetup() {
  GUV_OpenTextWindow(0, 100, 200, 400, 300);
  GUV_OpenTextWindow(3, 560, 40, 320, 200);
  GUV_CreateImage(0, "plain", 10, 20, 64, 48, 100);
  GUV_CreateImage8FL(2, "say \"hi\" C:\\dir", 600, 300, 40, 30, 200);
  GUV_CreateImageFL(5, "\x95\x5c 100%", 700, 500, 32, 32, 100);
  GUV_CreateImage8(7, "eight", 900, 100, 20, 10, 100);
  GUV_OpenInputBox(40, 560, 3);
  GUV_ResizeInputBox(90, 60);
  GUV_SetInputBoxTitle(0, "Width");
  GUV_SetInputBoxTitle(1, "a \"b\"");
  GUV_SetInputBoxTitle(2, "\x95\x5c");
  GUV_OpenButtonBox(500, 600, 2, 2);
  GUV_ResizeButtonBox(220, 70);
  GUV_SetButtonBoxTitle(0, "two\nlines");
  GUV_SetButtonBoxTitle(1, "back\\slash");
  GUV_SetButtonBoxTitle(2, "q\"");
  // Something to see in the windows: text in Text Window 3 (current), drawings in two images.
  GUV_Printf("Hello \x82\x60\x82\x61 %d\n", 42);
  GUV_SelectImage(0);
  GUV_FillBox(4, 4, 59, 43, 0xFF0000, 0x00FF80);
  GUV_DrawLine(0x0000FF, 0, 47, 63, 0);
  GUV_ShowImage(0);
  GUV_SelectImage(2);
  GUV_FillBox(2, 2, 37, 27, 15, 9);
  GUV_ShowImage(2);
}

void UserMain() {}
