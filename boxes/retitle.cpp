/*
 * Reads the item's present title, prompts for a new one in the Text Window and passes a typed line
 * to the caller's setter; an empty line changes nothing.
 */
#include "boxes/retitle.h"

#include <algorithm>

#include "core/ansi_text.h"
#include "guvkit.h"
#include "textwindow/text_window.h"

void RetitleItem(int index, platform::HWND item, int titleBytes,
                 void (*setTitle)(int index, const char* title)) {
  char title[512] = "";
  if (item) GetWindowTextAnsi(item, title, std::min<int>(titleBytes, sizeof title));
  EnsureTextWindow();
  GUV_Printf("%d '%s' ->", index, title);
  char line[256];
  GUV_InputText(line);
  if (line[0] != 0) setTitle(index, line);
}
