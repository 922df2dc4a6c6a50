// How the process keeps a directory: the file system's bytes, which alone name it, and the
// forms shown to the user (process_values.h).
#pragma once

#include <string>

#include "core/process_values.h"

// Stores `path` in *bytes and its UTF-16 and ANSI forms in `shown` and `shownAnsi`. A shown
// form is cut nowhere: too long for its buffer, it is left empty.
void RecordDirectory(std::string path, std::string* bytes,
                     platform::WCHAR (&shown)[kDirectoryUnits], char (&shownAnsi)[kDirectoryUnits]);
