// The files a script asks for (state, clipboard text and blocks, pictures). A file that did not
// reach the disk whole must fail its line: a full disk or a bad path is not a success, and an
// older file of that name is left as it was.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "tools/script/command.h"

// Replaces `path` with `bytes` (through the platform's replacing writer); Wrong with
// "cannot write PATH: why" when it failed.
Outcome WriteWholeFile(const std::string& path, std::span<const std::uint8_t> bytes);
Outcome WriteWholeFile(const std::string& path, std::string_view bytes);
