/*
 * Holds at most one freed large buffer, which passes between decodes through a single slot under a
 * mutex.
 */
#include "platform/codec/pixel_memory.h"

#include <mutex>

namespace platform::codec {

namespace {

std::mutex KeptMutex;  // guards the two below
void* Kept = nullptr;
std::size_t KeptBytes = 0;

}  // namespace

void* TakePixelMemory(std::size_t bytes) {
  if (bytes >= kKeptPixelBytes) {
    std::lock_guard<std::mutex> lock(KeptMutex);
    // A kept 40 MB buffer serves requests of 20 to 40 MB.
    if (Kept != nullptr && KeptBytes >= bytes && KeptBytes / 2 <= bytes) {
      return std::exchange(Kept, nullptr);
    }
  }
  return ::operator new(bytes);
}

void GivePixelMemory(void* memory, std::size_t bytes) {
  if (memory == nullptr) return;
  if (bytes >= kKeptPixelBytes) {
    std::lock_guard<std::mutex> lock(KeptMutex);
    // The swap leaves the previously kept buffer in `memory`, deleted below once the lock is
    // released.
    memory = std::exchange(Kept, memory);
    KeptBytes = std::exchange(bytes, KeptBytes);
  }
  ::operator delete(memory);
}

}  // namespace platform::codec
