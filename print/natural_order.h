// Names in the order a person counts them: "view2" before "view10".
#pragma once

#include <string_view>

namespace print {

// Runs of digits compare by their number (then by length, so "07" follows "7"), everything
// else byte by byte.
bool NaturallyBefore(std::string_view a, std::string_view b);

}  // namespace print
