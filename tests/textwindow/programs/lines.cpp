// A user program that reads lines: each Start reads lines in Text Window 0 until an empty line
// (also what an input ended from outside gives), and appends each line read, in brackets, to
// answers.txt in the current directory.
#include <cstdio>

#include "guvkit.h"

void UserSetup() {
  GUV_OpenTextWindow(0, 0, 0, 400, 300);
}

void UserMain() {
  for (;;) {
    char line[256];
    GUV_InputText(line);
    if (std::FILE* answers = std::fopen("answers.txt", "ab")) {
      std::fprintf(answers, "[%s]\n", line);
      std::fclose(answers);
    }
    if (line[0] == 0) return;
  }
}
