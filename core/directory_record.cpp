/*
 * Keeps the path's bytes unchanged and derives UTF-16 from them, then ANSI from the UTF-16, so a
 * failed first conversion leaves both shown forms empty.
 */
#include "core/directory_record.h"

#include <utility>

#include "core/ansi_text.h"
#include "platform/text/codepage.h"

void RecordDirectory(std::string path, std::string* bytes,
                     platform::WCHAR (&shown)[kDirectoryUnits],
                     char (&shownAnsi)[kDirectoryUnits]) {
  *bytes = std::move(path);
  if (platform::MultiByteToWideChar(platform::CP_UTF8, 0, bytes->c_str(), -1, shown,
                                    kDirectoryUnits) == 0) {
    shown[0] = 0;
  }
  Utf16ToAnsiOrEmpty(shown, shownAnsi, kDirectoryUnits);
}
