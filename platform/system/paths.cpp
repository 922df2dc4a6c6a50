// The current directory and full path names, UTF-16 at the interface and UTF-8 on disk.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include "platform/system/system.h"
#include "platform/text/codepage.h"

namespace platform {
namespace {

std::optional<std::string> CurrentDirectoryBytes() {
  std::string buffer(256, '\0');
  for (;;) {
    if (getcwd(buffer.data(), buffer.size()) != nullptr) {
      buffer.resize(buffer.find('\0'));
      return buffer;
    }
    if (errno != ERANGE) return std::nullopt;
    buffer.resize(buffer.size() * 2);
  }
}

// The desktop's buffer convention: the length without terminator when `text` and its
// terminator fit, else the size needed with the terminator (the buffer untouched).
DWORD CopyTerminated(const std::u16string& text, DWORD units, WCHAR* buffer) {
  const auto needed = static_cast<DWORD>(text.size() + 1);
  if (buffer == nullptr || units < needed) return needed;
  std::copy(text.begin(), text.end(), buffer);
  buffer[text.size()] = 0;
  return needed - 1;
}

std::vector<std::u16string_view> SplitComponents(std::u16string_view path) {
  std::vector<std::u16string_view> parts;
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t slash = std::min(path.find(u'/', start), path.size());
    if (slash > start) parts.push_back(path.substr(start, slash - start));
    start = slash + 1;
  }
  return parts;
}

// Resolves "." and ".." and joins the components of the absolute path `path` with single '/'.
// `lastStart` receives where the last component begins (npos when there is none).
std::u16string NormalisePath(std::u16string_view path, std::size_t* lastStart) {
  std::vector<std::u16string_view> kept;
  for (std::u16string_view part : SplitComponents(path)) {
    if (part == u".") continue;
    if (part == u"..") {
      if (!kept.empty()) kept.pop_back();
      continue;
    }
    kept.push_back(part);
  }
  std::u16string out;
  *lastStart = std::u16string::npos;
  for (std::u16string_view part : kept) {
    out += u'/';
    *lastStart = out.size();
    out += part;
  }
  if (out.empty()) return u"/";
  if (path.back() == u'/') {
    out += u'/';
    *lastStart = std::u16string::npos;
  }
  return out;
}

}  // namespace

DWORD GetCurrentDirectory(DWORD units, WCHAR* buffer) {
  const std::optional<std::string> cwd = CurrentDirectoryBytes();
  if (!cwd) return 0;
  return CopyTerminated(Utf8ToUtf16(*cwd), units, buffer);
}

BOOL SetCurrentDirectory(const WCHAR* path) {
  if (path == nullptr || path[0] == 0) return FALSE;
  return chdir(Utf16ToUtf8(path).c_str()) == 0 ? TRUE : FALSE;
}

DWORD GetFullPathName(const WCHAR* name, DWORD units, WCHAR* buffer, WCHAR** filePart) {
  if (name == nullptr || name[0] == 0) return 0;
  std::u16string absolute = name;
  if (absolute.front() != u'/') {
    const std::optional<std::string> cwd = CurrentDirectoryBytes();
    if (!cwd) return 0;
    absolute = Utf8ToUtf16(*cwd) + u'/' + absolute;
  }
  std::size_t lastStart = 0;
  const std::u16string full = NormalisePath(absolute, &lastStart);
  const DWORD result = CopyTerminated(full, units, buffer);
  const bool copied = result < units && buffer != nullptr;
  if (copied && filePart != nullptr) {
    *filePart = lastStart == std::u16string::npos ? nullptr : buffer + lastStart;
  }
  return result;
}

}  // namespace platform
