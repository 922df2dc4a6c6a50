// sample-pair FILE: writes the sample stereo pair, a synthetic scene seen by two eyes, as a
// 1600 x 600 PNG with the left view in columns 0 ... 799 and the right view beside it.
//
// The scene is a few flat objects at different depths in front of a far wall and over a
// receding floor. An object at disparity d (pixels; positive is in front of the screen) shows
// at x + d / 2 in the left view and at x - d / 2 in the right one, so every view samples the
// scene at u = x - eye * d / 2. The textures carry detail at the scale of single pixels (one
// pixel stripes, thin lines, a zone plate), which the five resampling kernels treat
// differently; broad areas are flat or smooth so that the file stays small.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "tools/script/png_writer.h"

namespace {

constexpr int kViewWidth = 800;
constexpr int kHeight = 600;
constexpr int kHorizon = 380;

int Rgb(int red, int green, int blue) {
  return (red << 16) | (green << 8) | blue;
}

int Grey(double level) {
  const int v = static_cast<int>(std::lround(std::fmin(std::fmax(level, 0.0), 255.0)));
  return Rgb(v, v, v);
}

// Behind the screen: a sky gradient with a grid of one pixel lines every 40 pixels.
int Wall(double u, int y) {
  const int column = static_cast<int>(std::floor(u));
  if (column % 40 == 0 || y % 40 == 0) return Rgb(90, 110, 150);
  const int fade = y * 100 / kHorizon;
  return Rgb(150 + fade / 2, 180 + fade / 3, 235 - fade / 4);
}

// The floor from the horizon down: a checkerboard in perspective, its disparity growing from
// behind the screen at the horizon to well in front at the bottom row.
double FloorDisparity(int y) {
  return -6.0 + (y - kHorizon) * 0.12;
}

int Floor(double u, int y) {
  const double distance = 4000.0 / (y - kHorizon + 20);
  const double across = (u - kViewWidth / 2.0) * distance / 200.0;
  const int square = static_cast<int>(std::floor(across)) + static_cast<int>(std::floor(distance));
  return (square & 1) ? Rgb(200, 190, 160) : Rgb(70, 60, 50);
}

// The squared distance of (u, y) from (cx, cy).
double SquaredDistance(double u, int y, double cx, double cy) {
  return (u - cx) * (u - cx) + (y - cy) * (y - cy);
}

struct Object {
  double disparity;
  bool (*covers)(double u, int y);
  int (*colour)(double u, int y);
};

// A panel of one pixel vertical stripes with a red frame.
bool PanelCovers(double u, int y) {
  return u >= 90 && u < 290 && y >= 170 && y < 430;
}
int PanelColour(double u, int y) {
  if (u < 96 || u >= 284 || y < 176 || y >= 424) return Rgb(200, 30, 30);
  return (static_cast<int>(std::floor(u)) & 1) ? Rgb(250, 250, 240) : Rgb(20, 20, 60);
}

// A shaded ball with green and yellow rings of latitude, each a few pixels wide.
constexpr double kBallX = 520;
constexpr double kBallY = 300;
constexpr double kBallRadius = 120;
bool BallCovers(double u, int y) {
  return SquaredDistance(u, y, kBallX, kBallY) < kBallRadius * kBallRadius;
}
int BallColour(double u, int y) {
  const double nx = (u - kBallX) / kBallRadius;
  const double ny = (y - kBallY) / kBallRadius;
  const double nz = std::sqrt(std::fmax(0.0, 1 - nx * nx - ny * ny));
  const double light = 0.25 + 0.75 * std::fmax(0.0, -0.5 * nx - 0.5 * ny + 0.7 * nz);
  const bool ring = static_cast<int>(std::floor((ny + 1) * 12)) & 1;
  return ring ? Rgb(static_cast<int>(230 * light), static_cast<int>(210 * light), 40)
              : Rgb(40, static_cast<int>(170 * light), static_cast<int>(60 * light));
}

// A zone plate, cos(k r^2): its rings get finer outwards until they alias.
constexpr double kPlateX = 660;
constexpr double kPlateY = 480;
constexpr double kPlateRadius = 90;
bool PlateCovers(double u, int y) {
  return SquaredDistance(u, y, kPlateX, kPlateY) < kPlateRadius * kPlateRadius;
}
int PlateColour(double u, int y) {
  return Grey(127.5 + 127.5 * std::cos(SquaredDistance(u, y, kPlateX, kPlateY) * 0.017));
}

// A thin frame of one pixel lines, nearest of all, in the lower left.
bool LatticeCovers(double u, int y) {
  return u >= 40 && u < 200 && y >= 470 && y < 580;
}
int LatticeColour(double u, int y) {
  const int column = static_cast<int>(std::floor(u));
  const bool line = column % 8 == 0 || y % 6 == 0 || (column - y) % 11 == 0;
  return line ? Rgb(255, 255, 0) : Rgb(0, 80, 160);
}

// Nearest last, so that the first object found in reverse order is the one in front.
constexpr Object kObjects[] = {
    {4, PanelCovers, PanelColour},
    {12, BallCovers, BallColour},
    {18, PlateCovers, PlateColour},
    {24, LatticeCovers, LatticeColour},
};

// eye is +1 for the left view and -1 for the right one.
int ScenePixel(int x, int y, int eye) {
  for (int i = static_cast<int>(std::size(kObjects)) - 1; i >= 0; --i) {
    const Object& object = kObjects[i];
    const double u = x - eye * object.disparity / 2;
    if (object.covers(u, y)) return object.colour(u, y);
  }
  if (y >= kHorizon) return Floor(x - eye * FloorDisparity(y) / 2, y);
  return Wall(x - eye * -6.0 / 2, y);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: sample-pair FILE\n");
    return 2;
  }
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(2 * kViewWidth) * kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kViewWidth; ++x) {
      const std::size_t row = static_cast<std::size_t>(y) * 2 * kViewWidth;
      pixels[row + x] = static_cast<std::uint32_t>(ScenePixel(x, y, 1));
      pixels[row + kViewWidth + x] = static_cast<std::uint32_t>(ScenePixel(x, y, -1));
    }
  }
  const Outcome written = WritePng(argv[1], 2 * kViewWidth, kHeight, pixels);
  if (written.status != 0) {
    std::fprintf(stderr, "sample-pair: %s\n", written.message.c_str());
    return 1;
  }
  return 0;
}
