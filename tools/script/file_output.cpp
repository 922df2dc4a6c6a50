// Writing a file whole or not at all, with the reason of a failure on the script's line.
#include "tools/script/file_output.h"

#include <cstring>

#include "platform/system/file_replace.h"
#include "tools/script/quoted.h"

Outcome WriteWholeFile(const std::string& path, std::span<const std::uint8_t> bytes) {
  const int error = platform::ReplaceFileContents(path, bytes);
  if (error == 0) return Done();
  return Wrong("cannot write " + Quoted(path) + ": " + strerrordesc_np(error));
}

Outcome WriteWholeFile(const std::string& path, std::string_view bytes) {
  return WriteWholeFile(
      path, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}
