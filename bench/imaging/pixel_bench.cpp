// GUV_SetPixel and GUV_GetPixel over a whole 32-bit image against plain loops over the same
// memory. Compare each pixel call with its Plain peer: the ratio is the cost of the bounds
// test, the depth test and reading the current slot afresh on every call (which also keeps the
// compiler from vectorising the loop, as it does the plain one). The Checked peers make the
// same bounds test per pixel against values held in registers, to tell the two costs apart.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "guvkit.h"
#include "tests/support/fake_image.h"

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr int kSlot = 3;

// A created 32-bit image over memory the benchmark owns; its rows are kWidth pixels apart.
FakeImage& Image() {
  static FakeImage image(kWidth, kHeight, 32, kSlot);
  return image;
}

std::uint32_t* Pixels() {
  return reinterpret_cast<std::uint32_t*>(Image().bytes().data());
}

void SetPixelCalls(benchmark::State& state) {
  Image();
  for (auto _ : state) {
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) GUV_SetPixel(x, y, x ^ y);
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}

void SetPixelPlain(benchmark::State& state) {
  std::uint32_t* pixels = Pixels();
  for (auto _ : state) {
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) pixels[x + y * kWidth] = static_cast<std::uint32_t>(x ^ y);
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}

// Stores only where (x, y) passes the bounds test against width and height held in locals.
void SetPixelChecked(benchmark::State& state) {
  std::uint32_t* pixels = Pixels();
  unsigned width = kWidth;
  unsigned height = kHeight;
  benchmark::DoNotOptimize(width);
  benchmark::DoNotOptimize(height);
  for (auto _ : state) {
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        if (static_cast<unsigned>(x) < width && static_cast<unsigned>(y) < height) {
          pixels[x + y * kWidth] = static_cast<std::uint32_t>(x ^ y);
        }
      }
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}

void GetPixelCalls(benchmark::State& state) {
  Image();
  for (auto _ : state) {
    std::uint32_t sum = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) sum += static_cast<std::uint32_t>(GUV_GetPixel(x, y));
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}

void GetPixelPlain(benchmark::State& state) {
  const std::uint32_t* pixels = Pixels();
  for (auto _ : state) {
    std::uint32_t sum = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) sum += pixels[x + y * kWidth];
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}

// Reads where (x, y) passes the bounds test against width and height held in locals, -1 (as
// GUV_GetPixel gives outside) elsewhere.
void GetPixelChecked(benchmark::State& state) {
  const std::uint32_t* pixels = Pixels();
  unsigned width = kWidth;
  unsigned height = kHeight;
  benchmark::DoNotOptimize(width);
  benchmark::DoNotOptimize(height);
  for (auto _ : state) {
    std::uint32_t sum = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const bool inside = static_cast<unsigned>(x) < width && static_cast<unsigned>(y) < height;
        sum += inside ? pixels[x + y * kWidth] : 0xFFFFFFFFu;
      }
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}

BENCHMARK(SetPixelCalls);
BENCHMARK(SetPixelPlain);
BENCHMARK(SetPixelChecked);
BENCHMARK(GetPixelCalls);
BENCHMARK(GetPixelPlain);
BENCHMARK(GetPixelChecked);

}  // namespace
