/*
 * Replays selections in whole rounds; zero or negative rounds select nothing.
 */
#include "app/slot_rows.h"

#include "app/image_access.h"

void RepeatSelections(std::initializer_list<int> slots, int rounds) {
  for (int i = 0; i < rounds; ++i) {
    for (const int slot : slots) SelectIfExists(slot);
  }
}
