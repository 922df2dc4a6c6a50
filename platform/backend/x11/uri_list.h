// text/uri-list (RFC 2483) as file managers offer it with a drag: which of its URIs name files
// on this machine, and their paths.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform::x11 {

// The file paths of `list`'s file URIs, in order. Lines end in CR LF (a bare LF is taken too),
// lines starting with '#' are comments. A file URI's authority must be empty, "localhost" or
// `hostName` (ASCII case ignored); other hosts, other schemes and paths with a bad or NUL
// percent escape are skipped. Percent escapes are decoded to the path's bytes.
std::vector<std::string> FilePathsOfUriList(std::string_view list, std::string_view hostName);

}  // namespace platform::x11
