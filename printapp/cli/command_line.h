// The command line of one subcommand: long options ("--lpi 60.12" or "--lpi=60.12"), each
// from the subcommand's table, and the plain arguments between them. A value that is wrong
// ends the run with status 2 and a message naming the option, the value and what it must be.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace printapp {

inline constexpr int kUsageError = 2;

struct OptionSpec {
  std::string_view name;   // without the dashes
  std::string_view value;  // what the value is, for --help; empty for a flag
  std::string_view help;
};

struct ParsedLine {
  std::map<std::string, std::string, std::less<>> values;  // flags hold ""
  std::vector<std::string> arguments;

  bool Has(std::string_view name) const { return values.find(name) != values.end(); }
  std::optional<std::string> Value(std::string_view name) const;
};

// A bad command line: the message (without the program's name) for stderr.
struct UsageFailure {
  std::string message;
};

// Parses `args` (the subcommand's words, after its name) against `specs`; "-o" is "--output".
std::optional<ParsedLine> ParseLine(const std::vector<std::string>& args,
                                    const std::vector<OptionSpec>& specs, UsageFailure* failure);

std::string OptionsHelp(const std::vector<OptionSpec>& specs);

// "--NAME 'VALUE': WHAT" - the shape of every bad-value message.
std::string BadValue(std::string_view name, std::string_view value, std::string_view what);

}  // namespace printapp
