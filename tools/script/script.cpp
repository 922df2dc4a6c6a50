// Splitting script text into lines and words.
#include "tools/script/script.h"

namespace {

// Turns script text into numbered lines of words. ParseScript cuts the text at newlines and passes
// each piece to SplitScriptLine, which leaves quoted words to ReadQuoted. A failure travels back
// up as a message, gains its line number in ParseScript and ends the parse.
bool IsBlank(char c) {
  // Counting '\r' as blank lets scripts with CRLF line ends parse like those with LF.
  return c == ' ' || c == '\t' || c == '\r';
}

bool Unescape(char c, char* out) {
  switch (c) {
    case 't':
      *out = '\t';
      return true;
    case 'n':
      *out = '\n';
      return true;
    case '"':
      *out = '"';
      return true;
    case '\\':
      *out = '\\';
      return true;
    default:
      return false;
  }
}

// Reads a quoted word starting after its opening quote; `i` ends after the closing quote.
bool ReadQuoted(std::string_view line, std::size_t* i, std::string* word, std::string* error) {
  while (*i < line.size()) {
    const char c = line[(*i)++];
    if (c == '"') return true;
    if (c != '\\') {
      word->push_back(c);
      continue;
    }
    char unescaped = 0;
    // The bounds test guards the read of line[*i]; a backslash as the last character is reported
    // as an unknown escape.
    if (*i >= line.size() || !Unescape(line[*i], &unescaped)) {
      *error = "unknown escape in a quoted argument";
      return false;
    }
    ++*i;
    word->push_back(unescaped);
  }
  *error = "unterminated quoted argument";
  return false;
}

}  // namespace

bool SplitScriptLine(std::string_view line, std::vector<std::string>* words, std::string* error) {
  words->clear();
  std::size_t i = 0;
  while (i < line.size()) {
    if (IsBlank(line[i])) {
      ++i;
      continue;
    }
    // Only a line's first word can open a comment, so that `button #5` keeps its `#`.
    if (line[i] == '#' && words->empty()) break;
    std::string word;
    if (line[i] == '"') {
      ++i;
      if (!ReadQuoted(line, &i, &word, error)) return false;
    } else {
      while (i < line.size() && !IsBlank(line[i])) word.push_back(line[i++]);
    }
    // Quoted words are added even when empty, so `""` passes an empty argument. A closing quote
    // ends the word, so `"a"b` gives two words.
    words->push_back(std::move(word));
  }
  return true;
}

bool ParseScript(std::string_view text, std::vector<ScriptLine>* lines, std::string* error) {
  lines->clear();
  int number = 0;
  std::size_t start = 0;
  // With `<=`, text ending in a newline yields one more, empty line, which is dropped below for
  // having no words.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    // Counted before blank and comment lines are dropped, so numbers match the script as written.
    ++number;
    ScriptLine line{number, {}};
    std::string why;
    if (!SplitScriptLine(text.substr(start, end - start), &line.words, &why)) {
      *error = "line " + std::to_string(number) + ": " + why;
      return false;
    }
    if (!line.words.empty()) lines->push_back(std::move(line));
    start = end + 1;
  }
  return true;
}
