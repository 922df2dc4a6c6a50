// The program's part of the script runner's state: "app", from the state the worker last
// published.
#include "app/published_state.h"
#include "tools/script/user_program_state.h"

namespace {

void WriteAppState(Json* state) {
  const AppState app = PublishedAppState();
  Json entry = Json::EmptyObject();
  entry.Set("pitch", app.pitch);
  entry.Set("width", app.width);
  entry.Set("height", app.height);
  entry.Set("pic_num", app.pic_num);
  entry.Set("view_num", app.view_num);
  entry.Set("view_pos", app.view_pos);
  entry.Set("dt", app.dt);
  entry.Set("scale", app.scale);
  entry.Set("render_mode", app.render_mode);
  entry.Set("resample_mode", app.resample_mode);
  entry.Set("aa", app.aa);
  entry.Set("loop", app.loop);
  entry.Set("demo", app.demo);
  state->Set("app", std::move(entry));
}

[[maybe_unused]] const bool kRegistered = SetUserProgramStateWriter(WriteAppState);

}  // namespace
