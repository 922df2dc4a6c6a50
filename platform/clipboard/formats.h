// The clipboard's table of formats (internal to platform/clipboard): for each format, how it
// is kept, which format it can be made from, and the external names under which it travels
// to and from other programs, each with its converters.
//
// The clipboard's core knows no format by name: it asks this table. A new format, or a new
// external name for one (image/png for CF_DIB, say), is a new row here and its converters.
// Converters see every format as bytes (keeping.h), so a bitmap is made from or sent as the
// bytes of a DIB like any block.
#pragma once

#include <string>
#include <vector>

#include "platform/clipboard/keeping.h"
#include "platform/types.h"

namespace platform::clipboard {

// One form of data into another; false when `from` cannot be converted.
using Converter = bool (*)(const std::vector<BYTE>& from, std::vector<BYTE>* to);

struct ExternalForm {
  std::string name;
  // Offered to other programs when the format can be had; otherwise only read from them.
  bool offered = true;
  Converter toExternal = nullptr;    // the format's bytes -> the external bytes
  Converter fromExternal = nullptr;  // the external bytes -> the format's bytes
};

struct ClipboardFormat {
  UINT format = 0;
  const Keeping* keeping = nullptr;
  // Made on request, when absent, from the bytes of `madeFrom` (0: never made).
  UINT madeFrom = 0;
  Converter make = nullptr;
  // In the order they are offered and, reading from another program, tried.
  std::vector<ExternalForm> external;
};

const std::vector<ClipboardFormat>& FormatTable();
// The row of `format`; null for formats the table does not know.
const ClipboardFormat* FindFormat(UINT format);
// How `format` is kept: as its row says, as a global memory block when it has none.
const Keeping& KeepingOf(UINT format);

}  // namespace platform::clipboard
