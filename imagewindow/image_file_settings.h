// What the image file operations remember for the process: the filter entry last chosen in
// each file dialog and the JPEG quality. The folders themselves are process values
// (core/process_values.h), set at start-up.
#pragma once

// The 1-based entry of the open dialog's filter list, and of the save dialog's (its first six).
extern int LoadFilterIndex;
extern int SaveFilterIndex;
// 0 to 100, handed to the JPEG encoder; a caller that changes it for one save puts it back.
extern int JpegQuality;

struct ImageFileFilter {
  const char* description;
  const char* pattern;
};
constexpr int kLoadFilterCount = 9;
constexpr int kSaveFilterCount = 6;  // the first entries of the same list
extern const ImageFileFilter kImageFileFilters[kLoadFilterCount];

// The format index of GUV_SaveImage that a save dialog's filter entry stands for; -1 for an
// entry outside the save list. "All Files" saves BMP.
int SaveFormatOfFilter(int filterIndex);
