/*
 * Splits a subcommand's words into option values and plain arguments, guided by the subcommand's
 * table of options. ParseLine stops at the first bad word, fills the failure and returns nullopt;
 * it does not check what a value means. OptionsHelp prints the same table, so help and parsing
 * stay in step.
 */
#include "printapp/cli/command_line.h"

namespace printapp {

namespace {

// The pointer leads into specs, so it is valid only while that vector is unchanged; null means an
// unknown name.
const OptionSpec* Find(const std::vector<OptionSpec>& specs, std::string_view name) {
  for (const OptionSpec& spec : specs)
    if (spec.name == name) return &spec;
  return nullptr;
}

}  // namespace

std::optional<std::string> ParsedLine::Value(std::string_view name) const {
  const auto found = values.find(name);
  if (found == values.end()) return std::nullopt;
  return found->second;
}

std::optional<ParsedLine> ParseLine(const std::vector<std::string>& args,
                                    const std::vector<OptionSpec>& specs, UsageFailure* failure) {
  ParsedLine line;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string word = args[i];
    if (word == "-o") word = "--output";
    // A lone "-" counts as a plain argument, but "--" and "-5" are reported as unknown options.
    if (word.size() < 3 || word.compare(0, 2, "--") != 0) {
      if (word.size() > 1 && word[0] == '-') {
        failure->message = "unknown option '" + word + "' (see --help)";
        return std::nullopt;
      }
      line.arguments.push_back(word);
      continue;
    }
    std::string name = word.substr(2);
    std::optional<std::string> value;
    // Splits at the first '=' only: "--sheet=a=b" gives the value "a=b", and "--sheet=" gives an
    // empty value that still counts as given.
    if (const std::size_t equals = name.find('='); equals != std::string::npos) {
      value = name.substr(equals + 1);
      name.resize(equals);
    }
    const OptionSpec* spec = Find(specs, name);
    if (!spec) {
      failure->message = "unknown option '--" + name + "' (see --help)";
      return std::nullopt;
    }
    if (spec->value.empty()) {
      if (value) {
        failure->message = "--" + name + " takes no value";
        return std::nullopt;
      }
      line.values[name] = "";
      continue;
    }
    if (!value) {
      if (i + 1 >= args.size()) {
        failure->message = "--" + name + " needs a value: " + std::string(spec->value);
        return std::nullopt;
      }
      // The next word is taken whatever it looks like, so a negative number works as a value, and
      // so would another option's name.
      value = args[++i];
    }
    // A repeated option overwrites the earlier value.
    line.values[name] = *value;
  }
  return line;
}

std::string OptionsHelp(const std::vector<OptionSpec>& specs) {
  std::string text;
  for (const OptionSpec& spec : specs) {
    std::string left = "  --" + std::string(spec.name);
    if (!spec.value.empty()) left += " " + std::string(spec.value);
    // Help text starts at column 28: "  --sheet SIDECAR" has 17 characters and gets 11 blanks,
    // while a longer left part pushes its help onto the next line.
    if (left.size() < 28)
      left.resize(28, ' ');
    else
      left += "\n" + std::string(28, ' ');
    text += left + std::string(spec.help) + "\n";
  }
  return text;
}

std::string BadValue(std::string_view name, std::string_view value, std::string_view what) {
  return "--" + std::string(name) + " '" + std::string(value) + "': " + std::string(what);
}

}  // namespace printapp
