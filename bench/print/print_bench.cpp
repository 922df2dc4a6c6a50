// A large print streamed: A3 at 1200 dpi (14031 x 19843 printer pixels) from 12 views of
// 4000 x 3000, at 60.12 LPI with Lanczos-3. Reports the decoded sources' size, the peak
// resident memory and what it is above the sources (the working set, which must stay within
// 256 MB), the print's megapixels per second and those of a memcpy of the same output through
// one band, and a hash of the rows, so that runs with different thread counts can be compared
// (run.sh does both).
//
// usage: print_bench THREADS
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "bench/support/synthetic_photo.h"
#include "print/interlacer.h"
#include "print/print_size.h"

namespace {

constexpr int kViews = 12;
constexpr int kSourceWidth = 4000;
constexpr int kSourceHeight = 3000;

// Takes the rows and keeps only their hash (FNV-1a, 64 bits): no disk in the measure.
class HashingWriter final : public print::PrintRowWriter {
 public:
  explicit HashingWriter(int width) : rowBytes_(static_cast<std::size_t>(width) * 3) {}
  bool WriteRows(const std::uint8_t* rgb, int rows) override {
    for (std::size_t i = 0; i < rowBytes_ * rows; ++i) hash_ = (hash_ ^ rgb[i]) * 1099511628211ull;
    return true;
  }
  bool Finish() override { return true; }
  std::uint64_t Hash() const { return hash_; }

 private:
  std::size_t rowBytes_;
  std::uint64_t hash_ = 14695981039346656037ull;
};

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;
}

// The views: one synthetic photo, shifted per view so that each differs.
print::ViewSet MakeViews() {
  const std::vector<std::uint32_t> photo = SyntheticPhoto(kSourceWidth + kViews * 8, kSourceHeight);
  print::ViewSet set;
  for (int k = 0; k < kViews; ++k) {
    platform::codec::Picture picture{kSourceWidth, kSourceHeight, {}, {}};
    picture.pixels.resize(static_cast<std::size_t>(kSourceWidth) * kSourceHeight);
    for (int y = 0; y < kSourceHeight; ++y)
      std::memcpy(&picture.pixels[static_cast<std::size_t>(y) * kSourceWidth],
                  &photo[static_cast<std::size_t>(y) * (kSourceWidth + kViews * 8) + k * 8],
                  kSourceWidth * sizeof(std::uint32_t));
    set.pictures.push_back(std::move(picture));
  }
  for (int k = 0; k < kViews; ++k)
    set.views.push_back(
        {set.pictures[k].pixels.data(), kSourceWidth, kSourceHeight, kSourceWidth, "view"});
  return set;
}

// A memcpy of every output byte through one band buffer, as the writer receives them.
double MemcpyMegapixelsPerSecond(int width, int height) {
  const std::size_t band = static_cast<std::size_t>(width) * 3 * print::kBandRows;
  std::vector<std::uint8_t> from(band, 1), to(band);
  const auto start = std::chrono::steady_clock::now();
  for (int y = 0; y < height; y += print::kBandRows) {
    std::memcpy(to.data(), from.data(), band);
    from[static_cast<std::size_t>(y) % band] = to[band - 1];  // keep the copies observable
  }
  return static_cast<double>(width) * height / 1e6 / Seconds(start);
}

}  // namespace

int main(int argc, char** argv) {
  const int threads = argc > 1 ? std::atoi(argv[1]) : 1;
  const print::ViewSet views = MakeViews();
  const double sourcesMb = views.DecodedBytes() / 1048576.0;
  print::PrintJob job;
  job.lens.lpi = *print::ParseExactDecimal("60.12");
  job.lens.dpiX = job.lens.dpiY = *print::ParseExactDecimal("1200");
  job.lens.views = kViews;
  job.width = static_cast<int>(print::PixelsOf(297, print::LengthUnit::kMillimetre, 1200));
  job.height = static_cast<int>(print::PixelsOf(420, print::LengthUnit::kMillimetre, 1200));
  job.threads = threads;
  const double beforeMb = PeakMegabytes();
  const print::Interlacer interlacer(job, views);
  HashingWriter writer(job.width);
  const auto start = std::chrono::steady_clock::now();
  print::WriteBands(job.width, job.height, interlacer.Threads(), interlacer.Bands(), writer,
                    nullptr);
  const double seconds = Seconds(start);
  const double megapixels = static_cast<double>(job.width) * job.height / 1e6;
  const double peakMb = PeakMegabytes();
  std::printf(
      "print %d x %d from %d views of %d x %d, %d thread(s) asked, %d used (bands of "
      "%.1f MB within %zu MB)\n",
      job.width, job.height, kViews, kSourceWidth, kSourceHeight, threads, interlacer.Threads(),
      interlacer.BandBytes() / 1048576.0, print::kBandWorkingSetBytes >> 20);
  // "Before the print" holds the sources and the program, and the photo the views were cut
  // from, freed since.
  std::printf(
      "sources %.0f MB, peak RSS %.0f MB (before the print %.0f MB): %.0f MB above the "
      "sources (limit 256)\n",
      sourcesMb, peakMb, beforeMb, peakMb - sourcesMb);
  std::printf("print %.1f Mpixel/s (%.1f s); memcpy of the same output %.0f Mpixel/s\n",
              megapixels / seconds, seconds, MemcpyMegapixelsPerSecond(job.width, job.height));
  std::printf("hash %016llx\n", static_cast<unsigned long long>(writer.Hash()));
  return peakMb - sourcesMb <= 256 ? 0 : 1;
}
