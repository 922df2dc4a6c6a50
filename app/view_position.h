// view_pos held within what the renders expect after pic_num, view_num or loop changed.
#pragma once

#include "app/app_state.h"
#include "app/parameter_limits.h"

inline void HoldViewPos() {
  App.view_pos = ClampViewPos(App.view_pos, App.pic_num, App.view_num, App.loop);
}
