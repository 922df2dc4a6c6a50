// The runner's command table. Each group of commands lives in its own file and adds its rows
// with one Add...Commands function, listed once in command_table.cpp.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// How a line ended: 0 it ran, 1 an expectation failed or a wait timed out, 2 the line is
// wrong (bad argument, window not found).
struct Outcome {
  int status = 0;
  std::string message;
};
inline Outcome Done() {
  return {};
}
inline Outcome Failed(std::string why) {
  return {1, std::move(why)};
}
inline Outcome Wrong(std::string why) {
  return {2, std::move(why)};
}

struct RunnerOptions {
  int screenWidth = 1920;
  int screenHeight = 1080;
  int timeoutMs = 60000;  // bounds each settle and each wait for the program
};

using Args = std::vector<std::string>;  // the words after the command's name
using CommandFunction = Outcome (*)(const RunnerOptions& options, const Args& args);

struct Command {
  std::string_view name;
  CommandFunction run;
};
using CommandTable = std::vector<Command>;

void AddInputCommands(CommandTable* table);
void AddDropCommands(CommandTable* table);
void AddMenuCommands(CommandTable* table);
void AddDialogCommands(CommandTable* table);
void AddFontDialogCommands(CommandTable* table);
void AddSyncCommands(CommandTable* table);
void AddFileCommands(CommandTable* table);
void AddStateCommands(CommandTable* table);
void AddProgramCommands(CommandTable* table);
void AddTextWindowCommands(CommandTable* table);
void AddImageCommands(CommandTable* table);
void AddClipboardImageCommands(CommandTable* table);
void AddBoxCommands(CommandTable* table);

// Every command; null for an unknown name.
const Command* FindCommand(std::string_view name);

// Argument helpers shared by the groups.
bool ParseInt(const std::string& word, int* value);
bool HasFlag(const Args& args, std::size_t from, std::string_view flag);
