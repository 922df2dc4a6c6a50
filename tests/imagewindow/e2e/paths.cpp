// A user program for the paths a person picks and drops: at set-up a lopsided 6 x 5 picture in
// slot 0, three black images of its size to load and drop into, and in the start-up folder the
// names the ANSI code page cannot write or can: the folder "dossier été", the pictures
// "café pair.png" and "ファイル.png", and for the open dialog's list a folder "listing" holding
// only the folder "画像" and the picture "ファイル.png". "dossier été/blocked.png" is a folder, so
// that a save under that name fails.
#include <filesystem>

#include "guvkit.h"

namespace {

constexpr int kWidth = 6;
constexpr int kHeight = 5;

void PaintPicture() {
  GUV_CreateImage(0, "picture", 0, 300, kWidth, kHeight, 100);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) GUV_SetPixel(x, y, (x * 40) << 16 | (y * 60) << 8 | 0x30);
  GUV_ShowImage(0);
}

// The picture under a name the ANSI code page may not hold: saved under an ASCII name, then
// renamed to the UTF-8 bytes.
void WritePictureAs(const char* name) {
  GUV_SelectImage(0);
  GUV_SaveImage(kWidth, kHeight, 3, "picture_copy");
  std::error_code ignored;
  std::filesystem::rename("picture_copy.png", name, ignored);
}

}  // namespace

void UserSetup() {
  PaintPicture();
  for (int slot = 1; slot <= 3; ++slot) {
    GUV_CreateImage(slot, "target", 200 * slot, 300, kWidth, kHeight, 100);
    GUV_ShowImage(slot);
  }
  WritePictureAs("café pair.png");
  WritePictureAs("ファイル.png");
  std::error_code ignored;
  std::filesystem::create_directories("listing/画像", ignored);
  WritePictureAs("listing/ファイル.png");
  std::filesystem::create_directories("dossier été/blocked.png", ignored);
}

void UserMain() {}
