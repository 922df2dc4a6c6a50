// The current directory and full path names: UTF-16 at the interface, UTF-8 on disk, and the
// current directory as its bytes for names formed from it.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "platform/system/system.h"
#include "platform/text/codepage.h"

namespace platform {
namespace {

// The current directory in UTF-16; false when it cannot be read, or when its bytes are not
// UTF-8, since a replacement character would make the name another one.
bool CurrentDirectoryUtf16(std::u16string* path) {
  const std::string bytes = CurrentDirectoryPath();
  const auto length = static_cast<int>(bytes.size());
  const int units = length == 0 ? 0
                                : MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes.data(),
                                                      length, nullptr, 0);
  if (units == 0) return false;
  path->resize(static_cast<std::size_t>(units));
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes.data(), length, path->data(), units);
  return true;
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

std::string CurrentDirectoryPath() {
  std::string buffer(256, '\0');
  for (;;) {
    if (getcwd(buffer.data(), buffer.size()) != nullptr) {
      buffer.resize(buffer.find('\0'));
      return buffer;
    }
    if (errno != ERANGE) return {};
    buffer.resize(buffer.size() * 2);
  }
}

DWORD GetCurrentDirectory(DWORD units, WCHAR* buffer) {
  std::u16string cwd;
  if (!CurrentDirectoryUtf16(&cwd)) return 0;
  return CopyTerminated(cwd, units, buffer);
}

BOOL SetCurrentDirectory(const WCHAR* path) {
  if (path == nullptr || path[0] == 0) return FALSE;
  // The terminator is converted and counted too, so the bytes end in one.
  const int size =
      WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, path, -1, nullptr, 0, nullptr, nullptr);
  if (size == 0) return FALSE;
  std::string bytes(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, path, -1, bytes.data(), size, nullptr,
                      nullptr);
  return chdir(bytes.c_str()) == 0 ? TRUE : FALSE;
}

DWORD GetFullPathName(const WCHAR* name, DWORD units, WCHAR* buffer, WCHAR** filePart) {
  if (name == nullptr || name[0] == 0) return 0;
  std::u16string absolute = name;
  if (absolute.front() != u'/') {
    std::u16string cwd;
    if (!CurrentDirectoryUtf16(&cwd)) return 0;
    absolute = cwd + u'/' + absolute;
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
