// The directories recorded at start-up. Paths use '/' here; the start-up directory ends in
// one so that log file names can be formed by appending. A directory too long for its buffer
// (or for its ANSI copy) is recorded empty, never cut into a different path.
#include "runtime/directories.h"

#include "core/process_values.h"
#include "platform/system/system.h"
#include "platform/text/codepage.h"

namespace {

void ReadCurrentDirectory(platform::WCHAR (&wide)[kDirectoryUnits], char (&ansi)[kDirectoryUnits],
                          bool withSeparator) {
  if (platform::GetCurrentDirectory(kDirectoryUnits, wide) >= kDirectoryUnits) wide[0] = 0;
  if (withSeparator) EndWithSeparator(wide, kDirectoryUnits);
  if (platform::WideCharToMultiByte(platform::CP_ACP, 0, wide, -1, ansi, kDirectoryUnits, nullptr,
                                    nullptr) == 0) {
    ansi[0] = 0;  // a path cut short would be a different path
  }
}

}  // namespace

void EndWithSeparator(char16_t* path, int units) {
  int length = 0;
  while (length < units && path[length] != 0) ++length;
  if (length == 0 || path[length - 1] == u'/') return;
  if (length + 1 >= units) {
    path[0] = 0;
    return;
  }
  path[length] = u'/';
  path[length + 1] = 0;
}

void ReadStartDirectories() {
  ReadCurrentDirectory(LoadDirectory, LoadDirectoryAnsi, false);
  ReadCurrentDirectory(SaveDirectory, SaveDirectoryAnsi, false);
  ReadCurrentDirectory(StartDirectory, StartDirectoryAnsi, true);
}
