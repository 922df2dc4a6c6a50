// The directories recorded at start-up. They are kept as the bytes the file system gave:
// through the code page and back, a name with a character CP932 has no code for would become
// a different name, perhaps of a directory someone else made.
#include "runtime/directories.h"

#include <utility>

#include "core/process_values.h"
#include "platform/system/system.h"
#include "platform/text/codepage.h"

namespace {

void RecordDirectory(std::string path, std::string* bytes,
                     platform::WCHAR (&shown)[kDirectoryUnits],
                     char (&shownAnsi)[kDirectoryUnits]) {
  *bytes = std::move(path);
  // The shown forms are cut nowhere: too long for its buffer, a form is left empty.
  if (platform::MultiByteToWideChar(platform::CP_UTF8, 0, bytes->c_str(), -1, shown,
                                    kDirectoryUnits) == 0) {
    shown[0] = 0;
  }
  if (platform::WideCharToMultiByte(platform::CP_ACP, 0, shown, -1, shownAnsi, kDirectoryUnits,
                                    nullptr, nullptr) == 0) {
    shownAnsi[0] = 0;
  }
}

}  // namespace

std::string WithSeparator(std::string path) {
  if (!path.empty() && path.back() != '/') path += '/';
  return path;
}

void ReadStartDirectories() {
  const std::string current = platform::CurrentDirectoryPath();
  RecordDirectory(current, &LoadDirectoryPath, LoadDirectory, LoadDirectoryAnsi);
  RecordDirectory(current, &SaveDirectoryPath, SaveDirectory, SaveDirectoryAnsi);
  RecordDirectory(WithSeparator(current), &StartDirectoryPath, StartDirectory, StartDirectoryAnsi);
}
