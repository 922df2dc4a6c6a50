// What the three render modes share: the picture a band shows and the blend at a band start.
// Both are inline: the renders call them inside their per-sample loops, where a call would
// also make the compiler write the selection state back to memory and read it again.
#pragma once

#include "app/app_state.h"

// The picture shown by band index `band` (modulo view_num): shifted by view_pos, wrapped once
// by pic_num with loop. Without loop a picture past the last reads black from the work image.
inline int ViewOfBand(int band, int view_pos, bool loop, int pic_num) {
  int view = band + view_pos;
  if (loop && view >= pic_num) view -= pic_num;
  return view;
}
inline int ViewOfBand(int band) {
  return ViewOfBand(band, App.view_pos, App.loop, App.pic_num);
}

// Per channel trunc((1 - w) a + w b): `a` is the starting band's colour, `b` the ending one's.
inline int BlendColor(int a, int b, double w) {
  int colour = 0;
  for (int shift = 16; shift >= 0; shift -= 8) {
    const int ca = (a >> shift) & 0xFF;
    const int cb = (b >> shift) & 0xFF;
    colour |= static_cast<int>((1 - w) * ca + w * cb) << shift;
  }
  return colour;
}
