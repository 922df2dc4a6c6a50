// What the runner read, as its messages show it: a script may hold anything (NUL bytes, bytes
// that are not UTF-8, control characters, a line of a megabyte), and the message must still be
// one readable line on a terminal.
#pragma once

#include <string>
#include <string_view>

constexpr std::size_t kQuotedUnits = 64;

// `text` in double quotes, with \" \\ \t \n \r for those characters, \xNN for every other
// control character (C0, DEL and C1, byte by byte) and for every byte that does not start a
// well-formed UTF-8 character; cut after kQuotedUnits characters with "..." and the whole length in
// bytes after the closing quote.
std::string Quoted(std::string_view text);
