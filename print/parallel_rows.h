// Rows of a picture computed on all cores: [0, rows) cut into one block a thread. For work
// where each row depends on the input alone, so the result is the same for any thread count.
#pragma once

#include <functional>

namespace print {

void ForRowBlocks(int rows, const std::function<void(int begin, int end)>& work);

}  // namespace print
