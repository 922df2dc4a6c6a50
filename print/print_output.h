// A print file written whole or not at all: rendered in bands into a temporary file beside
// the name (atomic_file.h) and renamed over it at the end.
#pragma once

#include <string>

#include "print/band_writer.h"
#include "print/print_file.h"

namespace print {

enum class WriteOutcome {
  kWritten,
  kCannotCreate,  // the folder takes no file, or the name is no file's: nothing was rendered
  kFailed,        // the library or the disk failed while writing; the temporary file is gone
};

struct PrintOutput {
  std::string path;
  PrintFormat format;
  PrintFileHeader header;
  int threads = 1;
};

WriteOutcome WritePrintFile(const PrintOutput& output, const RenderBand& render,
                            const Progress& progress, std::string* why);

}  // namespace print
