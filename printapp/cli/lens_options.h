// Reading the lens and printer options shared by the subcommands, each checked against its
// range with a message that names it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "print/exact_decimal.h"
#include "printapp/cli/command_line.h"

namespace printapp {

// A decimal option within [low, high] (or (low, high] when `lowOpen`), `what` saying the
// range in words. The default when the option is absent.
std::optional<print::ExactDecimal> DecimalOption(const ParsedLine& line, std::string_view name,
                                                 print::ExactDecimal fallback, double low,
                                                 bool lowOpen, double high, int maxScale,
                                                 std::string_view what, UsageFailure* failure);

// --dpi X or --dpi XxY.
bool DpiOption(const ParsedLine& line, print::ExactDecimal* x, print::ExactDecimal* y,
               UsageFailure* failure);

std::optional<int> IntegerOption(const ParsedLine& line, std::string_view name, int fallback,
                                 int low, int high, UsageFailure* failure);

}  // namespace printapp
