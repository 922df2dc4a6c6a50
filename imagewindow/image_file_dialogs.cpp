/*
 * Asks the user which image file to load or to save, through the system's file dialogs. Each of
 * the two entry points joins a constant description of its dialog to its own remembered folder and
 * filter, and one shared routine does the rest. That routine shows the dialog and, once the user
 * confirms, hands back the path and updates the remembered values for the next use. A dialog that
 * is cancelled or fails answers 1 and leaves the path and the memory as they were.
 */
#include "imagewindow/image_file_dialogs.h"

#include <string>

#include "core/directory_record.h"
#include "core/process_values.h"
#include "imagewindow/image_file_paths.h"
#include "imagewindow/image_file_settings.h"
#include "platform/dialog/file_dialog.h"
#include "platform/system/system.h"
#include "platform/text/codepage.h"

using platform::WCHAR;

namespace {

// What one of the two dialogs remembers between its uses.
struct DialogMemory {
  // The members refer to the lasting variables themselves. This one, in UTF-8, is what the next
  // dialog's starting folder is read from.
  std::string* folderBytes;
  WCHAR (&folder)[kDirectoryUnits];
  char (&folderAnsi)[kDirectoryUnits];
  int* filterIndex;
};

struct DialogKind {
  const WCHAR* title;
  platform::DWORD flags;
  // Both dialogs take their filters from the start of the same table, so its order decides which
  // entries each one offers.
  int filterCount;
  platform::BOOL (*show)(platform::OPENFILENAME*);
};

constexpr DialogKind kLoadDialog = {
    u"Load image file",
    platform::OFN_FILEMUSTEXIST | platform::OFN_PATHMUSTEXIST | platform::OFN_HIDEREADONLY,
    kLoadFilterCount, platform::GetOpenFileName};
constexpr DialogKind kSaveDialog = {u"Save as",
                                    platform::OFN_PATHMUSTEXIST | platform::OFN_OVERWRITEPROMPT,
                                    kSaveFilterCount, platform::GetSaveFileName};

// Description and pattern of each entry, each ended by a zero, the list by another.
std::u16string FilterList(int count) {
  std::u16string list;
  for (int i = 0; i < count; ++i) {
    list += platform::AnsiToUtf16(kImageFileFilters[i].description) + u'\0';
    list += platform::AnsiToUtf16(kImageFileFilters[i].pattern) + u'\0';
  }
  // The zero that ends the list is the one c_str() supplies: a single entry "a", "b" is stored as
  // a, 0, b, 0 and read with one more 0.
  return list;
}

// The folder of `file`, with its final '/'.
std::u16string FolderOf(const WCHAR* file) {
  WCHAR full[kPathUnits];
  WCHAR* name = nullptr;
  const platform::DWORD units = platform::GetFullPathName(file, kPathUnits, full, &name);
  // A result of kPathUnits or more means that the path did not fit and `full` cannot be used.
  if (units == 0 || units >= kPathUnits) return {};
  return name ? std::u16string(full, name) : std::u16string(full, units);
}

int Choose(const DialogKind& kind, const DialogMemory& memory, std::u16string nameStart,
           std::u16string* path) {
  WCHAR file[kPathUnits] = {};
  // One unit less than the buffer, so that a long name still ends in a zero.
  nameStart.copy(file, kPathUnits - 1);
  // Named variables, because `ofn` keeps bare pointers into both strings until the dialog closes.
  const std::u16string filters = FilterList(kind.filterCount);
  const std::u16string initialFolder = platform::Utf8ToUtf16(*memory.folderBytes);
  platform::OPENFILENAME ofn;
  ofn.lpstrFilter = filters.c_str();
  ofn.nFilterIndex = static_cast<platform::DWORD>(*memory.filterIndex);
  ofn.lpstrFile = file;
  ofn.nMaxFile = kPathUnits;
  ofn.lpstrInitialDir = initialFolder.c_str();
  ofn.lpstrTitle = kind.title;
  ofn.Flags = kind.flags;
  if (!kind.show(&ofn)) return 1;
  *path = file;
  *memory.filterIndex = static_cast<int>(ofn.nFilterIndex);
  RecordDirectory(platform::Utf16ToUtf8(FolderOf(file)), memory.folderBytes, memory.folder,
                  memory.folderAnsi);
  return 0;
}

}  // namespace

int ChooseLoadFile(std::u16string* path) {
  const DialogMemory memory{&LoadDirectoryPath, LoadDirectory, LoadDirectoryAnsi, &LoadFilterIndex};
  // The filter index counts from 1 and the table from 0: index 3 puts the pattern of entry 2 into
  // the name field. An index of 0 would read before the table.
  return Choose(kLoadDialog, memory,
                platform::AnsiToUtf16(kImageFileFilters[LoadFilterIndex - 1].pattern), path);
}

int ChooseSaveFile(std::u16string* path) {
  const DialogMemory memory{&SaveDirectoryPath, SaveDirectory, SaveDirectoryAnsi, &SaveFilterIndex};
  return Choose(kSaveDialog, memory, u"noname", path);
}
