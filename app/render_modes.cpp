/*
 * Picks the renderer by App.render_mode, then prints the status.
 */
#include "app/render_modes.h"

#include "app/app_state.h"
#include "app/beta_render.h"
#include "app/print_render.h"
#include "app/stable_render.h"
#include "app/status_print.h"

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
  // RenderPrint overwrites the same Maps, so a switch back to BETA has to come through here.
  if (App.render_mode == kRenderBeta) BuildBetaMaps();
  Render();
}

void RenderFrame() {
  Render();
}
