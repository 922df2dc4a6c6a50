// Files that claim far more than they hold - chunks of gigabytes in a file of 59 bytes, rows
// that padding or comments seem to pay for, screens around a one-pixel frame, each format's
// largest picture with a body of a few bytes - are refused cheaply: each is decoded in a
// process of its own, which reports the processor time and the growth of its peak resident
// memory that the refusal cost, and the header probe refuses them where a header and the
// length of its data can tell. Large pictures whose data does hold them still decode and probe.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <cstring>

#include "platform/codec/decode.h"
#include "platform/codec/encode.h"
#include "platform/codec/probe.h"
#include "tests/platform/codec/claimed_sizes.h"
#include "tests/platform/codec/library_files.h"

namespace {

using codec_test::Bytes;
using codec_test::HandMadeTiff;
using codec_test::PutBigEndian;
using codec_test::PutLittleEndian;

constexpr std::uint32_t kSide = 16384;  // kSide x kSide is the largest picture allowed

// ---- Files made by hand -------------------------------------------------------------------

void AppendBigEndian(Bytes& out, std::uint32_t value) {
  out.resize(out.size() + 4);
  PutBigEndian(out, out.size() - 4, value, 4);
}

// A PNG chunk whose length field says `claimed`, holding `data`, with a correct checksum.
void AppendChunk(Bytes& out, const char* type, const Bytes& data, std::uint32_t claimed) {
  AppendBigEndian(out, claimed);
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  AppendBigEndian(out, static_cast<std::uint32_t>(
                           crc32(0, out.data() + start, static_cast<uInt>(out.size() - start))));
}
void AppendChunk(Bytes& out, const char* type, const Bytes& data) {
  AppendChunk(out, type, data, static_cast<std::uint32_t>(data.size()));
}

Bytes PngStart(std::uint32_t width, std::uint32_t height, std::uint8_t depth, std::uint8_t kind,
               bool interlaced = false) {
  Bytes out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes header(13, 0);
  PutBigEndian(header, 0, width, 4);
  PutBigEndian(header, 4, height, 4);
  header[8] = depth, header[9] = kind, header[12] = interlaced ? 1 : 0;
  AppendChunk(out, "IHDR", header);
  return out;
}

// A 1 x 1 picture's header, then a chunk of `type` that claims 2^31 - 1 bytes and holds 18:
// 59 bytes in all.
Bytes PngWithHugeChunk(const char* type) {
  Bytes out = PngStart(1, 1, 8, 2);
  AppendBigEndian(out, 0x7FFFFFFF);
  out.insert(out.end(), type, type + 4);
  out.resize(59, 'x');
  return out;
}

// The deflated rows of a blank 1-bit picture of kSide x kSide, of which only the first
// `keptEighths` of each 8 reach the file, which then ends. Rows all alike deflate to about
// 33 KB; rows whose filter bytes cycle through `filters` values deflate less well. (Interlaced,
// the same data is read as the seven passes' rows.)
Bytes TruncatedOneBitPng(int keptEighths, int filters = 1, bool interlaced = false) {
  z_stream stream{};
  deflateInit(&stream, 9);
  Bytes row(1 + kSide / 8, 0);
  Bytes deflated(deflateBound(&stream, row.size() * kSide));
  stream.next_out = deflated.data();
  stream.avail_out = static_cast<uInt>(deflated.size());
  for (std::uint32_t y = 0; y < kSide; ++y) {
    row[0] = static_cast<std::uint8_t>(y % static_cast<std::uint32_t>(filters));
    stream.next_in = const_cast<Bytef*>(row.data());
    stream.avail_in = static_cast<uInt>(row.size());
    deflate(&stream, y + 1 == kSide ? Z_FINISH : Z_NO_FLUSH);
  }
  deflated.resize(stream.total_out * static_cast<std::size_t>(keptEighths) / 8);
  deflateEnd(&stream);
  Bytes out = PngStart(kSide, kSide, 1, 0, interlaced);
  AppendChunk(out, "IDAT", deflated);
  return out;
}

// A JPEG's frame header claiming kSide x kSide, and comment segments of 64 KB each after its
// start until the file is about 197 KB.
Bytes JpegPaddedWithComments() {
  Bytes file = codec_test::Encoded("image/jpeg", false);
  codec_test::SetJpegSize(file, kSide, kSide);
  Bytes comment{0xFF, 0xFE, 0xFF, 0xFF};
  comment.resize(2 + 0xFFFF, ' ');
  for (int i = 0; i < 3; ++i) file.insert(file.begin() + 2, comment.begin(), comment.end());
  return file;
}

// A 1 x 1 frame at the corner of a kSide x kSide screen, with bytes after its end up to 70 KB.
Bytes GifWithTinyFrame() {
  Bytes file = codec_test::WriteGif(
      {int{kSide}, int{kSide}, 0, 0, 1, 1, false, -1, {0, 0, 0, 255, 255, 255}, {1}});
  file.resize(70 * 1024, 0);
  return file;
}

// An RLE8 bitmap of kSide x kSide whose runs end the picture at once.
Bytes BmpEndingItsRunsAtOnce() {
  Bytes file(14 + 40 + 4 * 256, 0);
  file[0] = 'B', file[1] = 'M';
  PutLittleEndian(file, 10, static_cast<std::uint32_t>(file.size()), 4);
  PutLittleEndian(file, 14, 40, 4);
  PutLittleEndian(file, 18, kSide, 4);
  PutLittleEndian(file, 22, kSide, 4);
  PutLittleEndian(file, 26, 1, 2);
  PutLittleEndian(file, 28, 8, 2);
  PutLittleEndian(file, 30, 1, 4);  // RLE8
  file.insert(file.end(), {0, 1});
  return file;
}

Bytes ClaimingTheLargestSize(const char* mime, bool indexed,
                             void (*resize)(Bytes&, std::uint32_t, std::uint32_t)) {
  Bytes file = codec_test::Encoded(mime, indexed);
  resize(file, kSide, kSide);
  return file;
}

// A blank RGB TIFF of kSide x 4 pixels (LZW, a few KB) that claims kSide rows.
Bytes LzwTiffClaimingMoreRows() {
  const std::vector<std::uint32_t> rgb(std::size_t{kSide} * 4, 0);
  Bytes file =
      platform::codec::FindEncoder("image/tiff")->encode({int{kSide}, 4, rgb, {}, {}}, {}).value();
  codec_test::SetTiffSize(file, kSide, kSide);
  return file;
}

// ---- Measuring a refusal in a process of its own -------------------------------------------

struct Cost {
  bool exited = false;  // the child reported; false when it crashed or hung
  bool decoded = false;
  long cpuMicros = 0;
  long peakGrowthKb = 0;
};

long CpuMicros(const rusage& usage) {
  return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000L + usage.ru_utime.tv_usec +
         usage.ru_stime.tv_usec;
}

// Forks, decodes `file` in the child and reads back what it cost there: a child starts with
// its parent's resident pages as its peak, so the growth of the peak is the decoder's.
Cost DecodeInChild(const Bytes& file) {
  int channel[2];
  if (pipe(channel) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    close(channel[0]);
    alarm(20);  // a decoder that hangs ends the child, which the parent reports
    rusage before{}, after{};
    getrusage(RUSAGE_SELF, &before);
    const bool decoded = platform::codec::DecodePicture(file).has_value();
    getrusage(RUSAGE_SELF, &after);
    const Cost cost{true, decoded, CpuMicros(after) - CpuMicros(before),
                    after.ru_maxrss - before.ru_maxrss};
    const bool written = write(channel[1], &cost, sizeof cost) == sizeof cost;
    _exit(written ? 0 : 1);
  }
  close(channel[1]);
  Cost cost;
  if (child < 0 || read(channel[0], &cost, sizeof cost) != sizeof cost) cost = {};
  close(channel[0]);
  int status = 0;
  if (child > 0) waitpid(child, &status, 0);
  return cost;
}

// Sanitizers make every step slower and every allocation dearer; the bounds are stated for a
// plain build.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr long kCostFactor = 4;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr long kCostFactor = 4;
#else
constexpr long kCostFactor = 1;
#endif
#else
constexpr long kCostFactor = 1;
#endif
constexpr long kMostCpuMicros = 50000 * kCostFactor;
constexpr long kMostPeakGrowthKb = 64 * 1024;

struct HostileFile {
  const char* name;
  Bytes (*make)();
  // Whether the header probe refuses it too; the rest claim 1 x 1, or are fax data, which only
  // decoding bounds.
  bool headerRefused = true;
};

const HostileFile kHostileFiles[] = {
    {"png_tEXt_claiming_2_GB", [] { return PngWithHugeChunk("tEXt"); }, false},
    {"png_zTXt_claiming_2_GB", [] { return PngWithHugeChunk("zTXt"); }, false},
    {"png_iTXt_claiming_2_GB", [] { return PngWithHugeChunk("iTXt"); }, false},
    {"png_sPLT_claiming_2_GB", [] { return PngWithHugeChunk("sPLT"); }, false},
    {"png_one_bit_cut_to_half", [] { return TruncatedOneBitPng(4); }},
    {"png_one_bit_cut_near_its_end", [] { return TruncatedOneBitPng(7); }},
    {"tiff_fax_of_300_bytes", [] { return codec_test::FaxTiff(kSide, 300); }, false},
    {"tiff_plain_of_4_kb", [] { return HandMadeTiff(kSide, kSide, 8, 3, 1, 2, Bytes(4000, 7)); }},
    {"tiff_lzw_claiming_more_rows", LzwTiffClaimingMoreRows},
    {"jpeg_padded_with_comments", JpegPaddedWithComments},
    {"gif_1x1_frame_on_16384_screen", GifWithTinyFrame},
    {"bmp_rle8_ending_at_once", BmpEndingItsRunsAtOnce},
    {"png_at_the_largest_size",
     [] { return ClaimingTheLargestSize("image/png", false, codec_test::SetPngSize); }},
    {"jpeg_at_the_largest_size",
     [] { return ClaimingTheLargestSize("image/jpeg", false, codec_test::SetJpegSize); }},
    {"gif_at_the_largest_size",
     [] { return ClaimingTheLargestSize("image/gif", true, codec_test::SetGifSize); }},
    {"tiff_at_the_largest_size",
     [] { return ClaimingTheLargestSize("image/tiff", false, codec_test::SetTiffSize); }},
    {"bmp_at_the_largest_size",
     [] { return ClaimingTheLargestSize("image/bmp", false, codec_test::SetBmpSize); }},
    {"bmp8_at_the_largest_size",
     [] { return ClaimingTheLargestSize("image/bmp", true, codec_test::SetBmpSize); }},
    {"ico_with_a_png_at_the_largest_size",
     [] {
       return codec_test::IconOf(
           ClaimingTheLargestSize("image/png", false, codec_test::SetPngSize));
     }},
};

TEST(HostileFiles, AreRefusedWithinTheirTimeAndMemory) {
  for (const HostileFile& hostile : kHostileFiles) {
    const Bytes file = hostile.make();
    const Cost cost = DecodeInChild(file);
    ASSERT_TRUE(cost.exited) << hostile.name << ": the decoding process crashed or hung";
    EXPECT_FALSE(cost.decoded) << hostile.name;
    EXPECT_LE(cost.cpuMicros, kMostCpuMicros) << hostile.name << " (" << file.size() << " bytes)";
    EXPECT_LE(cost.peakGrowthKb, kMostPeakGrowthKb)
        << hostile.name << " (" << file.size() << " bytes)";
    // A drop creates an image of the size the header probe gives, before the worker decodes.
    const auto size = platform::codec::ProbePictureSize(file);
    if (hostile.headerRefused) {
      EXPECT_FALSE(size.has_value()) << hostile.name << " probed";
    }
  }
}

// Interlaced data whose length could hold the picture, if it were not cut short, is inflated
// through to learn that it is before the rows that every pass writes into are allocated. (Plain
// rows are stored as they arrive instead, which costs what the data held.)
TEST(HostileFiles, CutDataIsRefusedWhereItsLengthCouldHoldThePicture) {
  const Bytes file = TruncatedOneBitPng(7, 5, true);
  EXPECT_GT(file.size(), 1 + std::size_t{kSide} * (1 + kSide / 8) / 1032) << "a weak case";
  const Cost cost = DecodeInChild(file);
  ASSERT_TRUE(cost.exited) << "the decoding process crashed or hung";
  EXPECT_FALSE(cost.decoded);
  EXPECT_LE(cost.peakGrowthKb, kMostPeakGrowthKb);
}

// ---- Large pictures that do hold their data -------------------------------------------------

constexpr int kLarge = 2100;  // 4.4 M pixels: beyond what is allocated without measuring

platform::codec::SourceBitmap StripedBitmap(std::vector<std::uint32_t>& rgb,
                                            std::vector<std::uint8_t>& indices,
                                            std::vector<std::uint32_t>& colours, bool indexed) {
  const std::size_t count = std::size_t{kLarge} * kLarge;
  colours.assign(256, 0);
  for (std::size_t i = 0; i < 256; ++i) colours[i] = static_cast<std::uint32_t>(i * 0x010203);
  if (indexed) {
    indices.resize(count);
    for (std::size_t i = 0; i < count; ++i) indices[i] = static_cast<std::uint8_t>(i / kLarge);
    return {kLarge, kLarge, {}, indices, colours};
  }
  rgb.resize(count);
  for (std::size_t i = 0; i < count; ++i) rgb[i] = static_cast<std::uint32_t>(i / kLarge * 0x0305);
  return {kLarge, kLarge, rgb, {}, {}};
}

TEST(HostileFiles, LargePicturesThatHoldTheirDataStillDecode) {
  const struct {
    const char* mime;
    bool indexed;
  } encoded[] = {{"image/png", true}, {"image/png", false}, {"image/jpeg", false},
                 {"image/gif", true}, {"image/tiff", true}, {"image/tiff", false},
                 {"image/bmp", true}};
  for (const auto& c : encoded) {
    std::vector<std::uint32_t> rgb, colours;
    std::vector<std::uint8_t> indices;
    const Bytes file = platform::codec::FindEncoder(c.mime)
                           ->encode(StripedBitmap(rgb, indices, colours, c.indexed), {})
                           .value();
    const auto picture = platform::codec::DecodePicture(file);
    ASSERT_TRUE(picture.has_value()) << c.mime << (c.indexed ? " indexed" : "");
    EXPECT_EQ(picture->width, kLarge);
    EXPECT_EQ(picture->height, kLarge);
    const auto size = platform::codec::ProbePictureSize(file);
    ASSERT_TRUE(size.has_value()) << c.mime << (c.indexed ? " indexed" : "") << " probed";
    EXPECT_EQ(size->width, kLarge);
  }
  // Interlaced, one bit a pixel: the seven reduced pictures' rows are what the data must fill.
  codec_test::PngSpec spec{0, 1, true, kLarge, kLarge, {}, {}, {}};
  spec.rows.assign(std::size_t{kLarge} * ((kLarge + 7) / 8), 0x5A);
  const Bytes file = codec_test::WritePng(spec);
  const auto picture = platform::codec::DecodePicture(file);
  ASSERT_TRUE(picture.has_value()) << "interlaced one-bit PNG";
  EXPECT_TRUE(platform::codec::ProbePictureSize(file).has_value()) << "interlaced one-bit PNG";
  EXPECT_EQ(picture->pixels[1], 0xFFFFFFFFu);
  EXPECT_EQ(picture->pixels[2], 0xFF000000u);
}

}  // namespace
