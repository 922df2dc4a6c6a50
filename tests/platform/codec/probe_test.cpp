// The size a header gives is the size the decoder gives, for files in memory and on disk, of
// every format and of the variants whose headers lie further in (segments before a JPEG's
// frame, extensions before a GIF's frame, an icon's largest entry); files that are no pictures
// or claim no size have none, and a pipe is not waited on.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "platform/codec/decode.h"
#include "platform/codec/probe.h"
#include "tests/platform/codec/claimed_sizes.h"
#include "tests/platform/codec/library_files.h"
#include "tests/support/scratch_folder.h"

namespace {

using codec_test::Bytes;
using platform::codec::ProbePictureFileSize;
using platform::codec::ProbePictureSize;

struct ProbeCase {
  const char* name;
  Bytes file;
};

// An icon of two entries, the larger a 32-bit DIB of 3 x 2 (with its mask: 4 rows) after a
// PNG entry of 9 x 7 that its directory calls smaller.
Bytes IconWithDibEntry() {
  Bytes png = codec_test::Encoded("image/png", false);
  Bytes dib(40, 0);
  codec_test::PutLittleEndian(dib, 0, 40, 4);
  codec_test::PutLittleEndian(dib, 4, 3, 4);
  codec_test::PutLittleEndian(dib, 8, 4, 4);
  codec_test::PutLittleEndian(dib, 12, 1, 2);
  codec_test::PutLittleEndian(dib, 14, 32, 2);
  dib.resize(40 + 3 * 2 * 4 + 2 * 4, 0);
  Bytes out(6 + 32, 0);
  out[2] = 1, out[4] = 2;
  const std::uint32_t pngAt = static_cast<std::uint32_t>(out.size());
  const std::uint32_t dibAt = pngAt + static_cast<std::uint32_t>(png.size());
  out[6] = 2, out[7] = 2;            // the PNG entry, said to be 2 x 2
  out[6 + 16] = 3, out[6 + 17] = 2;  // the DIB entry, 3 x 2
  codec_test::PutLittleEndian(out, 6 + 8, static_cast<std::uint32_t>(png.size()), 4);
  codec_test::PutLittleEndian(out, 6 + 12, pngAt, 4);
  codec_test::PutLittleEndian(out, 6 + 16 + 8, static_cast<std::uint32_t>(dib.size()), 4);
  codec_test::PutLittleEndian(out, 6 + 16 + 12, dibAt, 4);
  out.insert(out.end(), png.begin(), png.end());
  out.insert(out.end(), dib.begin(), dib.end());
  return out;
}

// A JPEG with what the library skips between its start and its first segment: a marker that
// has no length (TEM), stray bytes, a 0xFF 0x00 pair and fill bytes.
Bytes JpegWithStrayBytesBeforeItsSegments() {
  Bytes jpeg = codec_test::Encoded("image/jpeg", false);
  const std::initializer_list<std::uint8_t> stray = {0xFF, 0x01, 0x12, 0x34,
                                                     0xFF, 0x00, 0xFF, 0xFF};
  jpeg.insert(jpeg.begin() + 2, stray);
  return jpeg;
}

std::vector<ProbeCase> Pictures() {
  std::vector<std::uint8_t> cmyk;
  for (int i = 0; i < 13 * 7; ++i) cmyk.insert(cmyk.end(), {255, 127, 0, 255});
  return {
      {"png", codec_test::Encoded("image/png", false)},
      {"png8", codec_test::Encoded("image/png", true)},
      {"jpeg", codec_test::Encoded("image/jpeg", false)},
      {"jpeg_adobe_cmyk", codec_test::WriteJpeg(13, 7, 4, 4, 4, cmyk, 1, 1)},  // JCS_CMYK
      {"jpeg_stray_bytes", JpegWithStrayBytesBeforeItsSegments()},
      {"gif", codec_test::Encoded("image/gif", true)},
      {"gif_transparent_frame_on_larger_screen",
       codec_test::WriteGif({4, 3, 1, 1, 2, 2, false, 1, {10, 20, 30, 40, 50, 60}, {0, 1, 1, 0}})},
      {"gif_screen_of_nothing",
       codec_test::WriteGif({0, 0, 1, 2, 2, 2, false, -1, {10, 20, 30, 40, 50, 60}, {0, 1, 1, 0}})},
      {"tiff", codec_test::Encoded("image/tiff", false)},
      {"tiff8", codec_test::Encoded("image/tiff", true)},
      {"bmp24", codec_test::Encoded("image/bmp", false)},
      {"bmp8", codec_test::Encoded("image/bmp", true)},
      {"ico_png", codec_test::IconOf(codec_test::Encoded("image/png", false))},
      {"ico_dib_largest", IconWithDibEntry()},
  };
}

TEST(ProbePictureSize, GivesTheDecodersSizeInMemoryAndOnDisk) {
  ScratchFolder folder;
  ASSERT_TRUE(folder.Made());
  for (const ProbeCase& c : Pictures()) {
    const auto picture = platform::codec::DecodePicture(c.file);
    ASSERT_TRUE(picture.has_value()) << c.name;
    const auto inMemory = ProbePictureSize(c.file);
    ASSERT_TRUE(inMemory.has_value()) << c.name;
    EXPECT_EQ(inMemory->width, picture->width) << c.name;
    EXPECT_EQ(inMemory->height, picture->height) << c.name;
    const std::string path = folder.File(c.name);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(c.file.data()),
               static_cast<std::streamsize>(c.file.size()));
    const auto onDisk = ProbePictureFileSize(path);
    ASSERT_TRUE(onDisk.has_value()) << c.name;
    EXPECT_EQ(onDisk->width, picture->width) << c.name;
    EXPECT_EQ(onDisk->height, picture->height) << c.name;
  }
}

// Files whose size lies beyond their header, or that claim none, or too much.
TEST(ProbePictureSize, GivesNothingForFilesWithoutASize) {
  Bytes empty = codec_test::Encoded("image/png", false);
  codec_test::SetPngSize(empty, 0, 7);
  Bytes tooLarge = codec_test::Encoded("image/gif", true);
  codec_test::SetGifSize(tooLarge, 16385, 16384);
  const Bytes cases[] = {{},
                         {'h', 'e', 'l', 'l', 'o'},
                         {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'},
                         {0xFF, 0xD8, 0xFF, 0xD9},
                         {'I', 'I', 42, 0, 0xFF, 0xFF, 0xFF, 0x7F},
                         {'B', 'M', 0, 0},
                         empty,
                         tooLarge};
  for (const Bytes& file : cases) EXPECT_FALSE(ProbePictureSize(file).has_value()) << file.size();
}

TEST(ProbePictureFileSize, ReadsNoPipeNorFolderNorMissingFile) {
  ScratchFolder folder;
  ASSERT_TRUE(folder.Made());
  const std::string pipe = folder.File("pipe.png");
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  EXPECT_FALSE(ProbePictureFileSize(pipe).has_value());
  EXPECT_FALSE(ProbePictureFileSize(folder.File("")).has_value());
  EXPECT_FALSE(ProbePictureFileSize(folder.File("missing.png")).has_value());
}

}  // namespace
