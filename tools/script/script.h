// A script's text: lines of blank-separated arguments. A line whose first non-blank character
// is `#` is a comment, and elsewhere `#` is an ordinary character; an argument with blanks is
// written in double quotes with the escapes \t, \n, \" and \\.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct ScriptLine {
  int number = 0;  // 1-based line number in the script
  std::vector<std::string> words;
};

// Splits one line into words; false (with `error` set) for an unterminated quote or an
// unknown escape.
bool SplitScriptLine(std::string_view line, std::vector<std::string>* words, std::string* error);
// Every line that holds a command, in order; false at the first malformed line, with
// `error` reading "line N: ...".
bool ParseScript(std::string_view text, std::vector<ScriptLine>* lines, std::string* error);
