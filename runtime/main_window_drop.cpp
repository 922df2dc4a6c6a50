// The drop waits for the worker through the request channel at every step; the worker is idle,
// since the Main Window takes no files while the user program runs.
#include "runtime/main_window_drop.h"

#include <cstdio>
#include <optional>
#include <string>

#include "core/ansi_text.h"
#include "guvkit.h"
#include "platform/codec/probe.h"
#include "platform/dragdrop/dragdrop.h"
#include "platform/system/system.h"
#include "platform/text/codepage.h"
#include "runtime/request_channel.h"

namespace {

constexpr int kPathUnits = 260;
constexpr platform::UINT kCountQuery = 0xFFFFFFFF;
constexpr int kNameBytes = 256;
constexpr int kCreated = 0;
constexpr int kSlotInUse = 1;

struct DroppedFile {
  char path[kPathUnits];  // ANSI, as the load request takes it
  char name[kPathUnits];  // the file name part
  int width = 0;
  int height = 0;
};

// File `index` of the drop with its picture's size (0 x 0 when it is no picture); nothing when
// its path names no file. Only the header is read, on the UI thread: the worker reads the
// pixels once, into the image made for them.
std::optional<DroppedFile> ReadDroppedFile(platform::HDROP drop, platform::UINT index) {
  platform::WCHAR dropped[kPathUnits] = {};
  platform::DragQueryFile(drop, index, dropped, kPathUnits);
  platform::WCHAR full[kPathUnits];
  platform::WCHAR* filePart = nullptr;
  const platform::DWORD units = platform::GetFullPathName(dropped, kPathUnits, full, &filePart);
  if (units == 0 || units >= kPathUnits || filePart == nullptr) return std::nullopt;
  DroppedFile file;
  if (const auto size = platform::codec::ProbePictureFileSize(platform::Utf16ToUtf8(full))) {
    file.width = size->width;
    file.height = size->height;
  }
  Utf16ToAnsiOrEmpty(full, file.path, kPathUnits);
  Utf16ToAnsiOrEmpty(filePart, file.name, kPathUnits);
  return file;
}

// "NNN <file name>", cut to the bytes of an image's name.
std::string ImageName(int slot, const char* fileName) {
  char number[8];
  std::snprintf(number, sizeof number, "%03d ", slot);
  std::string name = number + std::string(fileName);
  if (name.size() >= kNameBytes) name.resize(kNameBytes - 1);
  return name;
}

// Tries the slots from *slot on until one takes the picture or a failure other than an
// occupied slot gives up on it; *slot ends after the last slot tried.
void OpenInNextFreeSlot(const DroppedFile& file, int* slot) {
  while (*slot < kImageSlotCount) {
    const int tried = (*slot)++;
    const int result =
        AskCreateImage(tried, ImageName(tried, file.name).c_str(), file.width, file.height, 32);
    if (result == kCreated) {
      AskLoadImage(tried, file.path);
      AskShowImage(tried);
      return;
    }
    if (result != kSlotInUse) return;
  }
}

}  // namespace

void OnMainWindowDrop(platform::HDROP drop) {
  const platform::UINT count = platform::DragQueryFile(drop, kCountQuery, nullptr, 0);
  int slot = 0;
  for (platform::UINT i = 0; i < count; ++i) {
    const std::optional<DroppedFile> file = ReadDroppedFile(drop, i);
    if (file && file->width > 0 && file->height > 0) OpenInNextFreeSlot(*file, &slot);
  }
  platform::DragFinish(drop);
}
