/*
 * Prints the current settings from App, one line each, after clearing the Text Window. The modes
 * index two tables of ready-made lines, so the order of each table has to follow the mode numbers.
 */
#include "app/status_print.h"

#include <iterator>

#include "app/app_state.h"
#include "guvkit.h"

namespace {

constexpr const char* kResampleLines[] = {"RS: Nearest neighbor\n", "RS: Bilinear_GUV\n",
                                          "RS: Bicubic_GUV\n", "RS: Bilinear01\n",
                                          "RS: Bilinear02\n"};
constexpr const char* kRenderLines[] = {"BETA\n", "STABLE\n", "PRINT\n"};

// Modes outside the tables print nothing for their line.
void PrintFrom(const char* const* lines, int count, int mode) {
  if (mode >= 0 && mode < count) GUV_Printf("%s", lines[mode]);
}

}  // namespace

void PrintStatus() {
  GUV_ClearTextWindow();
  GUV_Printf("pitch: %f\n", App.pitch);
  GUV_Printf("dt: %f\n", App.dt);
  GUV_Printf("pic_num: %d\n", App.pic_num);
  GUV_Printf("view_num: %d\n", App.view_num);
  GUV_Printf(App.aa ? "AA: on\n" : "AA: off\n");
  PrintFrom(kResampleLines, static_cast<int>(std::size(kResampleLines)), App.resample_mode);
  PrintFrom(kRenderLines, static_cast<int>(std::size(kRenderLines)), App.render_mode);
  GUV_Printf(App.loop ? "LOOP: on\n" : "LOOP: off\n");
  // The second number is the highest position: with 8 pictures and 2 views it is 7 when looping
  // and 6 otherwise.
  GUV_Printf("view_pos: %d/%d\n", App.view_pos,
             App.loop ? App.pic_num - 1 : App.pic_num - App.view_num);
  // Other demo values add no line.
  if (App.demo == 2) GUV_Printf("NO WAIT\n");
}
