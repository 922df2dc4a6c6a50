// The drop waits for the worker through the request channel at every step; the worker is idle,
// since the Main Window takes no files while the user program runs.
#include "runtime/main_window_drop.h"

#include <cstdio>
#include <optional>
#include <string>

#include "core/dropped_path.h"
#include "core/request_channel_record.h"
#include "guvkit.h"
#include "platform/codec/probe.h"
#include "platform/dragdrop/dragdrop.h"
#include "platform/system/system.h"
#include "platform/text/closest_form.h"
#include "platform/text/codepage.h"
#include "runtime/request_channel.h"

namespace {

constexpr platform::UINT kCountQuery = 0xFFFFFFFF;
constexpr int kNameBytes = 256;
constexpr int kCreated = 0;
constexpr int kSlotInUse = 1;

struct DroppedFile {
  std::string path;  // the file system's bytes, as the create request takes them
  std::string name;  // the file name part as the ANSI code page shows it
};

// File `index` of the drop when its header names a picture; nothing when it names none, or
// when its path names no file or cannot be kept whole. Only the header is read on the UI
// thread: the worker decodes the picture, once, before it makes an image of the picture's size.
std::optional<DroppedFile> ReadDroppedFile(platform::HDROP drop, platform::UINT index) {
  std::u16string dropped;
  if (!DroppedPath(drop, index, &dropped)) return std::nullopt;
  platform::WCHAR full[kDroppedPathUnits];
  platform::WCHAR* filePart = nullptr;
  const platform::DWORD units =
      platform::GetFullPathName(dropped.c_str(), kDroppedPathUnits, full, &filePart);
  if (units == 0 || units >= kDroppedPathUnits || filePart == nullptr) return std::nullopt;
  DroppedFile file;
  file.path = platform::Utf16ToUtf8(full);
  if (!platform::codec::ProbePictureFileSize(file.path)) return std::nullopt;
  file.name = platform::Utf16ToAnsiClosest(filePart);
  return file;
}

// "NNN <file name>", cut to the bytes of an image's name.
std::string ImageName(int slot, const std::string& fileName) {
  char number[8];
  std::snprintf(number, sizeof number, "%03d ", slot);
  std::string name = number + fileName;
  if (name.size() >= kNameBytes) name.resize(kNameBytes - 1);
  return name;
}

// Tries the slots from *slot on until one takes the picture or a failure other than an
// occupied slot gives up on it; *slot ends after the last slot tried. A file that turns out
// to hold no picture that can be read is skipped like one that is no picture: it leaves *slot
// at the slot it was offered.
void OpenInNextFreeSlot(const DroppedFile& file, int* slot) {
  while (*slot < kImageSlotCount) {
    const int tried = (*slot)++;
    const int result =
        AskCreatePictureImage(tried, ImageName(tried, file.name).c_str(), file.path.c_str());
    if (result == kCreated) {
      AskShowImage(tried);
      return;
    }
    if (result == kCreateUnreadablePicture) *slot = tried;
    if (result != kSlotInUse) return;
  }
}

}  // namespace

void OnMainWindowDrop(platform::HDROP drop) {
  const platform::UINT count = platform::DragQueryFile(drop, kCountQuery, nullptr, 0);
  int slot = 0;
  for (platform::UINT i = 0; i < count; ++i) {
    const std::optional<DroppedFile> file = ReadDroppedFile(drop, i);
    if (file) OpenInNextFreeSlot(*file, &slot);
  }
  platform::DragFinish(drop);
}
