// Writing a file with every result checked.
#include "tools/script/file_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "tools/script/quoted.h"

Outcome WriteWholeFile(const std::string& path, std::string_view bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return Wrong("cannot write " + Quoted(path) + ": " + std::strerror(errno));
  // The first failure says why: a full disk often shows only when the stream's buffer goes
  // out at the flush, or at the close.
  int error = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() ? 0 : errno;
  if (std::fflush(file) != 0 && error == 0) error = errno;
  if (std::fclose(file) != 0 && error == 0) error = errno;
  if (error == 0) return Done();
  return Wrong("cannot write " + Quoted(path) + ": " + std::strerror(error));
}
