/*
 * Picks the render by App.render_mode and prints the status after it, building BETA's maps first
 * when asked.
 */
#include "render_modes.h"

#include "app_state.h"
#include "beta_render.h"
#include "print_render.h"
#include "stable_render.h"
#include "status_print.h"

namespace {

void Render() {
  switch (App.render_mode) {
    case kRenderBeta:
      RenderBeta();
      break;
    case kRenderStable:
      RenderStable();
      break;
    case kRenderPrint:
      RenderPrint();
      break;
  }
  PrintStatus();
}

}  // namespace

void RenderFull() {
  if (App.render_mode == kRenderBeta) BuildBetaMaps();
  Render();
}

// Valid in BETA only while pitch, view_num, width and height are those of the last build.
void RenderFrame() {
  Render();
}
