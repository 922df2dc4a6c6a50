// All command groups in one table. A new group adds one line here.
#include <charconv>

#include "tools/script/command.h"

namespace {

CommandTable BuildTable() {
  CommandTable table;
  AddInputCommands(&table);
  AddDropCommands(&table);
  AddMenuCommands(&table);
  AddDialogCommands(&table);
  AddFontDialogCommands(&table);
  AddSyncCommands(&table);
  AddFileCommands(&table);
  AddStateCommands(&table);
  AddProgramCommands(&table);
  AddTextWindowCommands(&table);
  AddImageCommands(&table);
  AddClipboardImageCommands(&table);
  AddBoxCommands(&table);
  return table;
}

}  // namespace

const Command* FindCommand(std::string_view name) {
  // Built on the first call and never changed afterwards, so the pointers handed out into it stay
  // valid for the rest of the run.
  static const CommandTable table = BuildTable();
  for (const Command& command : table) {
    if (command.name == name) return &command;
  }
  return nullptr;
}

bool ParseInt(const std::string& word, int* value) {
  const char* end = word.data() + word.size();
  const auto [at, error] = std::from_chars(word.data(), end, *value);
  // The whole word has to be the number: "12" and "-3" pass, while "", "+5" and "12x" fail. After
  // "12x" `*value` already holds 12, so callers must not use it on false.
  return error == std::errc() && at == end;
}

bool HasFlag(const Args& args, std::size_t from, std::string_view flag) {
  for (std::size_t i = from; i < args.size(); ++i) {
    if (args[i] == flag) return true;
  }
  return false;
}
