// Span loops of the raster operations; the common operations get their own loops.
#include "platform/gdi/raster.h"

#include <algorithm>
#include <cstring>

namespace platform::gdi {
namespace {

// Combines a span of pixels with a pattern and a source according to an 8-bit operation code.
// Results that are constant over the span are written directly; other codes go through a loop
// chosen by code and pixel type, with a bitwise evaluator for those that have no loop of their
// own. Callers must clip beforehand, as nothing here checks coordinates against the bitmap.
std::uint32_t Evaluate(BYTE code, std::uint32_t p, std::uint32_t s, std::uint32_t d) {
  std::uint32_t result = 0;
  for (int i = 0; i < 8; ++i) {
    if (!((code >> i) & 1)) continue;
    // Bit i of the code is the result where P, S and D equal bits 2, 1 and 0 of i. Code 0x88 has
    // bits 3 and 7 set, so it yields 1 where S and D are both 1, whatever P is.
    result |= ((i & 4) ? p : ~p) & ((i & 2) ? s : ~s) & ((i & 1) ? d : ~d);
  }
  return result;
}

// Applies op(s, d) over the span; T is the pixel type, `keep` the bits left as they were.
template <typename T, typename Op>
void Apply(T* row, int count, const T* source, T keep, Op op) {
  if (source) {
    for (int i = 0; i < count; ++i)
      row[i] = static_cast<T>((row[i] & keep) | (op(source[i], row[i]) & ~keep));
  } else {
    // Without a source, S reads as 0; this matters only to codes that use it.
    for (int i = 0; i < count; ++i)
      row[i] = static_cast<T>((row[i] & keep) | (op(T{0}, row[i]) & ~keep));
  }
}

// The code is examined once per span, and each case hands Apply its own operation, so the pixel
// loop need not branch on it.
template <typename T>
void RopRow(T* row, int count, BYTE code, T pattern, const T* source, T keep) {
  switch (code) {
    case 0xCC:
      return Apply(row, count, source, keep, [](T s, T) { return s; });
    case 0x66:
      return Apply(row, count, source, keep, [](T s, T d) { return static_cast<T>(s ^ d); });
    case 0x88:
      return Apply(row, count, source, keep, [](T s, T d) { return static_cast<T>(s & d); });
    case 0xEE:
      return Apply(row, count, source, keep, [](T s, T d) { return static_cast<T>(s | d); });
    case 0x33:
      return Apply(row, count, source, keep, [](T s, T) { return static_cast<T>(~s); });
    case 0x55:
      return Apply(row, count, source, keep, [](T, T d) { return static_cast<T>(~d); });
    case 0x5A:
      return Apply(row, count, source, keep,
                   [pattern](T, T d) { return static_cast<T>(pattern ^ d); });
    // The result is D itself, so the row stays untouched.
    case 0xAA:
      return;
    default:
      return Apply(row, count, source, keep, [code, pattern](T s, T d) {
        return static_cast<T>(Evaluate(code, pattern, s, d));
      });
  }
}

}  // namespace

void RopRows(Bitmap& bitmap, const RECT& r, BYTE code, std::uint32_t pattern) {
  for (int y = r.top; y < r.bottom; ++y)
    RopSpan(bitmap, y, r.left, r.right, code, pattern, nullptr);
}

// Writes whole 32-bit words, reserved byte included, whereas RopSpan preserves that byte.
void FillSpan(Bitmap& bitmap, int y, int x0, int x1, std::uint32_t value) {
  if (x1 <= x0) return;
  if (bitmap.bitsPerPixel == 32) {
    std::fill_n(bitmap.Row32(y) + x0, x1 - x0, value);
  } else {
    std::memset(bitmap.Row(y) + x0, static_cast<int>(value & 0xFF), x1 - x0);
  }
}

void RopSpan(Bitmap& bitmap, int y, int x0, int x1, BYTE code, std::uint32_t pattern,
             const BYTE* source) {
  if (x1 <= x0) return;
  // P, 0 and 1 depend on neither source nor destination. On 8-bit bitmaps 0xFF therefore stores
  // index 255, whatever colour that entry has.
  if (code == 0xF0 || code == 0x00 || code == 0xFF) {
    const std::uint32_t fill = code == 0xF0 ? pattern : (code == 0xFF ? 0xFFFFFFFF : 0);
    if (bitmap.bitsPerPixel == 8) return FillSpan(bitmap, y, x0, x1, fill & 0xFF);
    std::uint32_t* row = bitmap.Row32(y) + x0;
    for (int i = 0; i < x1 - x0; ++i) row[i] = (row[i] & 0xFF000000) | (fill & 0xFFFFFF);
    return;
  }
  if (bitmap.bitsPerPixel == 32) {
    // The mask keeps the destination's top byte even for 0xCC; WriteRow copies whole words itself
    // for that code.
    RopRow<std::uint32_t>(bitmap.Row32(y) + x0, x1 - x0, code, pattern,
                          reinterpret_cast<const std::uint32_t*>(source), 0xFF000000u);
  } else {
    // An index has no reserved bits, so nothing is kept.
    RopRow<BYTE>(bitmap.Row(y) + x0, x1 - x0, code, static_cast<BYTE>(pattern), source, 0);
  }
}

}  // namespace platform::gdi
