// HALFTONE StretchBlt of a 4800 x 480 picture onto 1920 x 192, against ImageMagick's box
// filter resize of the same picture (`convert -filter Box -resize 1920x192!`), run as a
// command. The command's time includes its start-up and reading and writing files, so a
// third benchmark times the same command on a 1 x 1 picture. compare.sh prints the ratios.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/gdi/gdi.h"

namespace {

using namespace platform;

constexpr int kSourceWidth = 4800, kSourceHeight = 480;
constexpr int kWidth = 1920, kHeight = 192;
constexpr const char* kConvert = "/usr/bin/convert";

// A deterministic picture with detail at every scale: gradients and a pixel-level pattern.
std::uint32_t PixelAt(int x, int y) {
  // Red and green run from 0 towards 255 across the full source size: x = 2400 gives 127.
  const std::uint32_t r = static_cast<std::uint32_t>(x * 255 / kSourceWidth);
  const std::uint32_t g = static_cast<std::uint32_t>(y * 255 / kSourceHeight);
  // The XOR changes from pixel to pixel: at (1, 1) it is 7 ^ 13 = 10.
  const std::uint32_t b = static_cast<std::uint32_t>(((x * 7) ^ (y * 13)) & 0xFF);
  return (r << 16) | (g << 8) | b;
}

// A 32-bit bitmap selected into its own memory DC, with direct access to its pixels. It owns both
// handles and frees them when it goes out of scope.
struct Image {
  HBITMAP bitmap = nullptr;
  HDC dc = nullptr;
  std::uint32_t* pixels = nullptr;

  Image(int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biWidth = width;
    // A negative height makes the bitmap top-down, so pixels[y * width + x] counts rows from the
    // top.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    pixels = static_cast<std::uint32_t*>(bits);
    dc = CreateCompatibleDC(nullptr);
    SelectObject(dc, bitmap);
    SetStretchBltMode(dc, HALFTONE);
  }
  ~Image() {
    // The DC goes first, because GDI does not delete a bitmap that is still selected into one.
    DeleteDC(dc);
    DeleteObject(bitmap);
  }
};

// Writes the PixelAt picture to a new temporary file and returns its path, or an empty string when
// no file can be made. The caller removes the file.
std::string WritePicture(int width, int height) {
  char path[] = "/tmp/gdi_bench_XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0) return {};
  close(fd);
  // The suffix is added to the unique name mkstemp reserved.
  std::string name = std::string(path) + ".ppm";
  std::rename(path, name.c_str());
  std::FILE* f = std::fopen(name.c_str(), "wb");
  // P6 is the binary form of PPM: after this header come three bytes a pixel in red, green, blue
  // order, with no row padding.
  std::fprintf(f, "P6\n%d %d\n255\n", width, height);
  std::vector<unsigned char> row(static_cast<std::size_t>(width) * 3);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint32_t p = PixelAt(x, y);
      row[x * 3] = static_cast<unsigned char>(p >> 16);
      row[x * 3 + 1] = static_cast<unsigned char>(p >> 8);
      row[x * 3 + 2] = static_cast<unsigned char>(p);
    }
    std::fwrite(row.data(), 1, row.size(), f);
  }
  std::fclose(f);
  return name;
}

void StretchBltHalftone(benchmark::State& state) {
  // Both images are made and filled before the timed loop, so only the StretchBlt is measured.
  Image source(kSourceWidth, kSourceHeight), target(kWidth, kHeight);
  for (int y = 0; y < kSourceHeight; ++y)
    for (int x = 0; x < kSourceWidth; ++x) source.pixels[y * kSourceWidth + x] = PixelAt(x, y);
  for (auto _ : state) {
    StretchBlt(target.dc, 0, 0, kWidth, kHeight, source.dc, 0, 0, kSourceWidth, kSourceHeight,
               SRCCOPY);
    // Keeps the compiler from treating the target pixels as unused.
    benchmark::DoNotOptimize(target.pixels[0]);
  }
}
BENCHMARK(StretchBltHalftone)->Unit(benchmark::kMillisecond);

void RunConvert(benchmark::State& state, int width, int height) {
  if (access(kConvert, X_OK) != 0) {
    state.SkipWithError("ImageMagick's /usr/bin/convert is not installed");
    return;
  }
  const std::string input = WritePicture(width, height);
  const std::string output = input + ".out.ppm";
  // The exclamation mark makes the size exact instead of keeping the aspect ratio. A width of 1
  // marks the start-up case, which stays 1 x 1.
  const std::string command = std::string(kConvert) + " " + input + " -filter Box -resize " +
                              std::to_string(width == 1 ? 1 : kWidth) + "x" +
                              std::to_string(width == 1 ? 1 : kHeight) + "! " + output;
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) {
      state.SkipWithError("convert failed");
      // Leaving the loop here still reaches the removal of both files below.
      break;
    }
  }
  std::remove(input.c_str());
  std::remove(output.c_str());
}

void ImageMagickBoxResize(benchmark::State& state) {
  RunConvert(state, kSourceWidth, kSourceHeight);
}
// Wall-clock time is used because the work happens in a child process, whose CPU time is not
// counted as this one's.
BENCHMARK(ImageMagickBoxResize)->Unit(benchmark::kMillisecond)->UseRealTime();

void ImageMagickStartUp(benchmark::State& state) {
  RunConvert(state, 1, 1);
}
BENCHMARK(ImageMagickStartUp)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
