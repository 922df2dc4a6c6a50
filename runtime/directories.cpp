// The directories recorded at start-up. They are kept as the bytes the file system gave:
// through the code page and back, a name with a character CP932 has no code for would become
// a different name, perhaps of a directory someone else made.
#include "runtime/directories.h"

#include "core/directory_record.h"
#include "core/process_values.h"
#include "platform/system/system.h"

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
