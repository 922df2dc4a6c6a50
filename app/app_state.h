// The lenticular program's state: one record for the process, kept from one Start to the next.
#pragma once

enum RenderMode { kRenderBeta = 0, kRenderStable = 1, kRenderPrint = 2 };

enum ResampleMode {
  kResampleNearest = 0,
  kResampleBilinear = 1,
  kResampleBicubic = 2,
  kResampleBilinear01 = 3,
  kResampleBilinear02 = 4,
};

struct AppState {
  double pitch = 9.9383;  // sub-pixel positions of the result (whole pixels in PRINT)
  double pitch_field = 9.9383;
  int width = 800;
  int width_field = 800;
  int height = 480;
  int height_field = 480;
  int pic_num = 2;
  int pic_field = 2;
  int view_num = 2;
  int view_field = 2;
  int view_pos = 0;
  double dt = 0;  // pitch / view_num, set by every render
  int scale = 3;  // the work image's oversampling: 1 in PRINT, else 3
  int render_mode = kRenderBeta;
  int resample_mode = kResampleNearest;
  bool aa = true;
  bool loop = false;
  int demo = 0;
  bool size_changed = false;
  int picture_width = 0;
  int source_height = 0;
  int result_x = 0;
  int result_y = 232;
};

extern AppState App;
