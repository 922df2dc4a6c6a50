// The words of a Text Window's command mode.
#pragma once

#include <cstring>

namespace textwindow {

enum class Command { kExit, kStart, kHelp, kVersion, kColour, kInvalid };

// The command a typed line names: the whole line must be the word, case and blanks counting.
inline Command ParseCommand(const char* line) {
  struct Word {
    const char* text;
    Command command;
  };
  static constexpr Word kWords[] = {{"exit", Command::kExit},
                                    {"start", Command::kStart},
                                    {"help", Command::kHelp},
                                    {"ver", Command::kVersion},
                                    {"color", Command::kColour}};
  for (const Word& word : kWords) {
    if (std::strcmp(line, word.text) == 0) return word.command;
  }
  return Command::kInvalid;
}

}  // namespace textwindow
