// Decoding, encoding and loading a 4000 x 3000 photo-like picture as PNG and as JPEG, against
// ImageMagick's core library on the same bytes and files (bench/support/magick_peer.h: one
// thread), and decoding against libspng and libjpeg-turbo's TurboJPEG interface where their
// development files are there (bench/support/decoder_peers.h).
// Each benchmark reports our time and ImageMagick's, and "speedup", ImageMagick's time over
// ours. Both sides do the same work: decoding ends with 8-bit pixels in memory (ImageMagick
// exports its pixels into a buffer like ours), encoding starts from 0x00RRGGBB words, and
// loading goes from the file to the pixels of a 4000 x 3000 image slot.
//
// The files are our encoder's: PNG at zlib's default level with libpng's adaptive filters,
// JPEG at quality 100 (JpegQuality's start-up value) with 4:2:0 chroma. ImageMagick writes
// with the same settings where it has them: PNG quality 65 (zlib level 6, adaptive filters),
// JPEG quality 100 with 2x2 sampling; the sizes of both files are reported.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "bench/support/decoder_peers.h"
#include "bench/support/magick_peer.h"
#include "bench/support/peer_race.h"
#include "bench/support/synthetic_photo.h"
#include "guvkit.h"
#include "platform/codec/decode.h"
#include "platform/codec/encode.h"
#include "platform/codec/formats.h"
#include "platform/system/file_replace.h"

void UserSetup() {}
void UserMain() {}

namespace {

using platform::codec::Picture;
using platform::codec::SourceBitmap;

constexpr int kWidth = 4000;
constexpr int kHeight = 3000;
constexpr int kSlot = 0;

// The photo, its two files in memory and on disk; the files go when the program ends.
struct Corpus {
  std::vector<std::uint32_t> photo;
  std::vector<std::uint8_t> png, jpeg;
  std::string pngPath, jpegPath;

  Corpus() : photo(SyntheticPhoto(kWidth, kHeight)) {
    const SourceBitmap bitmap = Bitmap();
    png = *platform::codec::EncodePng(bitmap, {});
    jpeg = *platform::codec::EncodeJpeg(bitmap, {.jpegQuality = 100});
    char folder[] = "/tmp/codec_bench_XXXXXX";
    folder_ = mkdtemp(folder);
    pngPath = folder_ + "/photo.png";
    jpegPath = folder_ + "/photo.jpg";
    platform::ReplaceFileContents(pngPath, png);
    platform::ReplaceFileContents(jpegPath, jpeg);
  }
  ~Corpus() {
    std::remove(pngPath.c_str());
    std::remove(jpegPath.c_str());
    rmdir(folder_.c_str());
  }
  SourceBitmap Bitmap() const {
    SourceBitmap bitmap;
    bitmap.width = kWidth;
    bitmap.height = kHeight;
    bitmap.rgb = photo;
    return bitmap;
  }

 private:
  std::string folder_;
};

Corpus& TheCorpus() {
  static Corpus corpus;
  return corpus;
}

// Our decoder against peerDecode(out), which decodes the same file into `out`.
template <typename PeerDecode>
void RaceDecoders(benchmark::State& state, const std::vector<std::uint8_t>& file,
                  std::vector<std::uint32_t>& out, PeerDecode&& peerDecode) {
  RaceAgainstPeer(
      state,
      [&] {
        std::optional<Picture> picture = platform::codec::DecodePicture(file);
        benchmark::DoNotOptimize(picture->pixels.data());
      },
      [&] {
        peerDecode(out.data());
        benchmark::DoNotOptimize(out.data());
      });
}

void Decode(benchmark::State& state, const std::vector<std::uint8_t>& file) {
  std::vector<std::uint32_t> peerPixels(std::size_t{kWidth} * kHeight);
  RaceDecoders(state, file, peerPixels,
               [&](std::uint32_t* out) { peer::Export(peer::Decode(file), out); });
}

void DecodePng(benchmark::State& state) {
  Decode(state, TheCorpus().png);
}
void DecodeJpeg(benchmark::State& state) {
  Decode(state, TheCorpus().jpeg);
}

void Encode(benchmark::State& state, platform::codec::EncodeFunction encode, const char* peerFormat,
            int peerQuality) {
  const Corpus& corpus = TheCorpus();
  std::size_t ourBytes = 0, peerBytes = 0;
  RaceAgainstPeer(
      state, [&] { ourBytes = encode(corpus.Bitmap(), {.jpegQuality = 100})->size(); },
      [&] {
        peerBytes = peer::EncodedSize(peer::Import(corpus.photo.data(), kWidth, kHeight),
                                      peerFormat, peerQuality);
      });
  state.counters["our_bytes"] = static_cast<double>(ourBytes);
  state.counters["peer_bytes"] = static_cast<double>(peerBytes);
}

void EncodePng(benchmark::State& state) {
  Encode(state, platform::codec::EncodePng, "PNG24", 65);
}
void EncodeJpeg(benchmark::State& state) {
  Encode(state, platform::codec::EncodeJpeg, "JPEG", 100);
}

// Into the pixels of a 4000 x 3000 image; ImageMagick reads the file and writes its pixels
// into the same image's memory.
void Load(benchmark::State& state, const std::string& path) {
  if (GUV_CreateImageFL(kSlot, "load", 0, 0, kWidth, kHeight, 100) != 0) {
    state.SkipWithError("the image cannot be created");
    return;
  }
  auto* pixels = reinterpret_cast<std::uint32_t*>(PixelPointerTable[kSlot]);
  RaceAgainstPeer(
      state, [&] { GUV_LoadImage(path.c_str(), 0, 0); },
      [&] { peer::Export(peer::Read(path), pixels); });
  GUV_DestroyImage(kSlot);
}

void LoadPng(benchmark::State& state) {
  Load(state, TheCorpus().pngPath);
}
void LoadJpeg(benchmark::State& state) {
  Load(state, TheCorpus().jpegPath);
}

#ifdef GUVKIT_DECODER_PEERS
// Against the decoding libraries as their own benchmarks run them, into a buffer kept from
// one decode to the next; ours decodes into a new Picture, which takes over the memory the
// picture before it kept (platform/codec/pixel_memory.h).
template <auto PeerDecode>
void DecodeAgainstLibrary(benchmark::State& state, const std::vector<std::uint8_t>& file) {
  std::vector<std::uint32_t> peerPixels(std::size_t{kWidth} * kHeight);
  if (!PeerDecode(file, peerPixels.data(), kWidth, kHeight)) {
    state.SkipWithError("the library does not decode the file");
    return;
  }
  RaceDecoders(state, file, peerPixels,
               [&](std::uint32_t* out) { PeerDecode(file, out, kWidth, kHeight); });
}

void DecodePngAgainstLibspng(benchmark::State& state) {
  DecodeAgainstLibrary<peer::SpngDecode>(state, TheCorpus().png);
}
void DecodeJpegAgainstTurboJpeg(benchmark::State& state) {
  DecodeAgainstLibrary<peer::TurboJpegDecode>(state, TheCorpus().jpeg);
}
BENCHMARK(DecodePngAgainstLibspng)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(DecodeJpegAgainstTurboJpeg)->Unit(benchmark::kMillisecond)->UseManualTime();
#endif

BENCHMARK(DecodePng)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(DecodeJpeg)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(EncodePng)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(EncodeJpeg)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(LoadPng)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(LoadJpeg)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
