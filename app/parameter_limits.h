// Which parameter values the program accepts. Every value that reaches the renders passes these
// checks: the position maps and line buffers are sized for the largest accepted width and
// height, the source width is divided by pic_num, and the band walks divide by view_num and
// must reach each band's end.
#pragma once

constexpr int kMinWidth = 200;
constexpr int kMaxWidth = 3308;
constexpr int kMinHeight = 200;
constexpr int kMaxHeight = 4676;
constexpr int kMinPicNum = 2;
// The work image is 3 x pic_num x width wide: beyond this its rows' byte counts and the
// resampling's column arithmetic would leave int.
constexpr int kMaxPicNum = 256;
constexpr int kMinViewNum = 2;
constexpr double kMinPitch = 1.0;
constexpr double kMaxPitch = 50.0;

inline bool IsAcceptedWidth(int width) {
  return width >= kMinWidth && width <= kMaxWidth;
}
inline bool IsAcceptedHeight(int height) {
  return height >= kMinHeight && height <= kMaxHeight;
}
inline bool IsAcceptedPicNum(int picNum) {
  return picNum >= kMinPicNum && picNum <= kMaxPicNum;
}
inline bool IsAcceptedViewNum(int viewNum, int picNum) {
  return viewNum >= kMinViewNum && viewNum <= picNum;
}
// A lens ends only after pitch positions; a pitch that is not a finite number, or one far
// beyond the lens widths the buttons reach, would keep STABLE's lens walk going for ever.
inline bool IsAcceptedPitch(double pitch) {
  return pitch >= kMinPitch && pitch <= kMaxPitch;
}

// view_pos within what the renders expect: 0 ... pic_num - 1 with loop, 0 ... pic_num - view_num
// without.
inline int ClampViewPos(int viewPos, int picNum, int viewNum, bool loop) {
  const int last = loop ? picNum - 1 : picNum - viewNum;
  if (viewPos > last) return last;
  return viewPos < 0 ? 0 : viewPos;
}
