// Test user program: the Input Box (two items, "step" 5 and "scale" 0) and a Button Box of the
// default size, 2 x 13, whose button 0 is "poll". Start runs a loop that shows in the status
// line what the program reads: the items' values at every round, and the press counters of
// buttons 5 and 7 as the last press of "poll" read them ("items 5 0, button 5: 0, button 7: 0").
#include <cstdio>
#include <cstring>

#include "core/status_field.h"
#include "guvkit.h"

void UserSetup() {
  GUV_OpenTextWindow(0, 0, 0, 300, 200);
  GUV_OpenInputBox(320, 0, 2);
  GUV_SetInputBoxTitle(0, "step");
  GUV_SetInputBoxInt(0, 5);
  GUV_SetInputBoxTitle(1, "scale");
  GUV_OpenButtonBox(600, 0, 2, 13);
  GUV_SetButtonBoxTitle(0, "poll");
}

void UserMain() {
  int five = 0, seven = 0;
  char shown[96] = "";
  do {
    if (GUV_GetButtonBoxPress(0)) {
      five = GUV_GetButtonBoxPress(5);
      seven = GUV_GetButtonBoxPress(7);
    }
    char text[96];
    std::snprintf(text, sizeof text, "items %d %d, button 5: %d, button 7: %d",
                  GUV_GetInputBoxInt(0), GUV_GetInputBoxInt(1), five, seven);
    // Only a change is shown, so that the loop leaves the queues empty between changes.
    if (std::strcmp(text, shown) != 0) {
      std::strcpy(shown, text);
      SetStatusText(shown);
    }
  } while (!GUV_Wait(5));
}
