// GetOpenFileName and GetSaveFileName: a modal chooser of one file, drawn with the system
// controls. Paths are the file system's bytes read as UTF-8.
#pragma once

#include <string>
#include <vector>

#include "platform/controls/controls.h"
#include "platform/types.h"

namespace platform {

constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;

struct OPENFILENAME {
  DWORD lStructSize = sizeof(OPENFILENAME);
  HWND hwndOwner = nullptr;
  // Pairs of description and pattern ("*.png;*.bmp"), each ended by a 0, the list by another.
  const WCHAR* lpstrFilter = nullptr;
  DWORD nFilterIndex = 0;  // 1-based; 0 takes the first pair
  // In: the name field's start (a pattern with '*' or '?' lists by it). Out: the full path.
  WCHAR* lpstrFile = nullptr;
  DWORD nMaxFile = 0;
  const WCHAR* lpstrInitialDir = nullptr;  // the current directory when null or empty
  const WCHAR* lpstrTitle = nullptr;
  DWORD Flags = 0;
  WORD nFileOffset = 0;                // out: where the name starts in lpstrFile
  WORD nFileExtension = 0;             // out: where the extension starts, 0 when there is none
  const WCHAR* lpstrDefExt = nullptr;  // added to a saved name that has no extension
};

// TRUE when a file was chosen; FALSE on cancel or when the path does not fit lpstrFile.
BOOL GetOpenFileName(OPENFILENAME* ofn);
BOOL GetSaveFileName(OPENFILENAME* ofn);

inline constexpr char16_t kFileDialogClass[] = u"FileDialog";
constexpr int kFileDialogFolderId = 1088;
constexpr int kFileDialogListId = 1120;
constexpr int kFileDialogNameId = 1152;
constexpr int kFileDialogFilterId = 1136;

// What an open file dialog shows, published for the inspection interface.
struct FileDialogShown {
  std::u16string folder;
  std::u16string filter;                // the description of the chosen filter
  std::vector<std::u16string> entries;  // as listed: "..", folders ending in '/', files
};
bool ShownByFileDialog(HWND dialog, FileDialogShown* shown);

}  // namespace platform
