// The memory of decoded pictures' pixels. A decoder writes every pixel it keeps, so new pixels
// are not set to zero first; and the memory of the last large picture freed is kept for the
// next one, so that decoding the next photo of a series neither asks the system for fresh
// pages nor has it clear them - the price is that one such buffer stays allocated between
// decodes.
#pragma once

#include <cstddef>
#include <new>
#include <utility>

namespace platform::codec {

// Buffers from this size on are kept when freed.
inline constexpr std::size_t kKeptPixelBytes = std::size_t{4} << 20;

// At least `bytes`: the kept buffer where it is large enough and not more than twice that,
// fresh memory otherwise.
void* TakePixelMemory(std::size_t bytes);
// Keeps a large buffer (freeing the one kept before), frees a small one.
void GivePixelMemory(void* memory, std::size_t bytes);

template <typename T>
struct PixelAllocator {
  using value_type = T;
  PixelAllocator() = default;
  template <typename U>
  PixelAllocator(const PixelAllocator<U>&) {}
  T* allocate(std::size_t count) { return static_cast<T*>(TakePixelMemory(count * sizeof(T))); }
  void deallocate(T* memory, std::size_t count) { GivePixelMemory(memory, count * sizeof(T)); }
  // Growing the pixels leaves the new ones as they are; an explicit value is still stored.
  template <typename U>
  void construct(U* at) {
    ::new (static_cast<void*>(at)) U;
  }
  template <typename U, typename... Arguments>
  void construct(U* at, Arguments&&... arguments) {
    ::new (static_cast<void*>(at)) U(std::forward<Arguments>(arguments)...);
  }
  template <typename U>
  bool operator==(const PixelAllocator<U>&) const {
    return true;
  }
};

}  // namespace platform::codec
