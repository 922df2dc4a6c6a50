// Rows stored as a decoder reads them, for pictures whose size the header names before the data
// has proved it: the buffer grows with the rows, so data cut short costs only what it held.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace platform::codec {

// Room for one more row of `width` at the end of `rows`, and where it starts. The room doubles
// as rows arrive, up to the `whole` picture and never beyond it: doubling past it would ask for
// up to twice the largest picture at once.
template <typename Element>
Element* AddRow(std::vector<Element>& rows, std::size_t width, std::size_t whole) {
  const std::size_t needed = rows.size() + width;
  if (needed > rows.capacity())
    rows.reserve(std::min(whole, std::max(needed, 2 * rows.capacity())));
  rows.resize(needed);
  return rows.data() + needed - width;
}

}  // namespace platform::codec
