// The files a script asks for (state, clipboard text). A file that did not reach the disk whole
// must fail its line: a full disk or a bad path is not a success.
#pragma once

#include <string>
#include <string_view>

#include "tools/script/command.h"

// Replaces `path` with `bytes`, checking every write and the close; Wrong with "cannot write
// PATH: why" when any of them failed.
Outcome WriteWholeFile(const std::string& path, std::string_view bytes);
