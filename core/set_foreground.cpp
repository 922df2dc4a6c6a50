// GUV_SetForeground. Image Windows, Text Windows and the boxes come to the front when they are
// shown, opened or selected, so the Main Window is the one window a program designates here.
#include "core/process_values.h"
#include "guvkit.h"
#include "platform/window/window.h"

int GUV_SetForeground(int window) {
  if (window != GUVMAINWINDOW || !MainWindowHandle) return 1;
  platform::SetForegroundWindow(MainWindowHandle);
  return 0;
}
