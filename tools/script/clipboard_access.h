// What the clipboard commands share: a block holding given bytes, and opening the clipboard
// once the program has let go of it.
#pragma once

#include <cstddef>

#include "platform/clipboard/global_memory.h"
#include "tools/script/command.h"

platform::HGLOBAL BlockOf(const void* bytes, std::size_t size);
// Waits (bounded by the settle timeout) while the program has the clipboard open.
bool OpenClipboardWhenFree(const RunnerOptions& options);
