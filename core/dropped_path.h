// A dropped file's path as the drop holds it: UTF-16 of the file system's bytes. Never cut:
// a cut path would name another file.
#pragma once

#include <string>

#include "platform/types.h"

// Units a dropped path may have, its terminator included.
constexpr int kDroppedPathUnits = 260;

// File `index` of the drop in *path; false when it has none or is too long to keep.
bool DroppedPath(platform::HDROP drop, platform::UINT index, std::u16string* path);
