// What the clipboard commands share: a block holding given bytes, and opening the clipboard
// once the program has let go of it.
#pragma once

#include <cstddef>
#include <string>

#include "platform/clipboard/global_memory.h"
#include "tools/script/command.h"

platform::HGLOBAL BlockOf(const void* bytes, std::size_t size);
// The bytes of the clipboard's block for `format`, with the clipboard open; false when it holds
// none.
bool ClipboardBlockBytes(platform::UINT format, std::string* bytes);
// Waits (bounded by the settle timeout) while the program has the clipboard open.
bool OpenClipboardWhenFree(const RunnerOptions& options);
