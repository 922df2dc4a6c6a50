/*
 * Moves the shared view_pos one step per call, wrapping with loop and turning at the ends without.
 */
#include "app/demo_step.h"

#include "app/app_state.h"

void AdvanceDemo(DemoDirection* direction) {
  if (App.loop) {
    if (++App.view_pos >= App.pic_num) App.view_pos = 0;
    return;
  }
  const int last = App.pic_num - App.view_num;
  if (*direction == DemoDirection::kDown) {
    if (--App.view_pos < 0) {
      App.view_pos = 0;
      *direction = DemoDirection::kUp;
    }
  } else if (++App.view_pos > last) {
    // The turn uses up this call: with last 2, view_pos goes 1, 2, 2, 1.
    App.view_pos = last;
    *direction = DemoDirection::kDown;
  }
}
