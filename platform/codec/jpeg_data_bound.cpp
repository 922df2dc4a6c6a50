// Walking a JPEG file's markers from its first scan on, to count the entropy-coded bytes: in
// a scan's data a 0xFF byte is followed by 0x00 (a stuffed byte), by a restart marker, or by
// the marker that ends the scan; the marker segments between scans carry their lengths.
#include "platform/codec/data_bounds.h"

namespace platform::codec {

namespace {

constexpr std::uint8_t kStartOfScan = 0xDA;
constexpr std::uint8_t kEndOfImage = 0xD9;

bool InScanData(std::uint8_t afterFf) {
  return afterFf == 0x00 || (afterFf >= 0xD0 && afterFf <= 0xD7) || afterFf == 0xFF;
}

}  // namespace

std::uint64_t JpegScanBytes(Bytes file, std::size_t firstScan) {
  std::uint64_t total = 0;
  std::size_t at = firstScan;
  bool inScan = true;
  while (at < file.size()) {
    if (inScan) {
      const std::size_t start = at;
      while (at + 1 < file.size() && !(file[at] == 0xFF && !InScanData(file[at + 1]))) ++at;
      if (at + 1 >= file.size()) return total + (file.size() - start);
      total += at - start;
      inScan = false;
      continue;
    }
    // At a marker: 0xFF, its code, then (but for the end) a 16-bit length that counts itself.
    // Bytes between segments that are no marker are skipped, as the library skips them.
    if (file.size() - at < 2) return total;
    if (file[at] != 0xFF || file[at + 1] == 0xFF) {
      ++at;
      continue;
    }
    const std::uint8_t code = file[at + 1];
    if (code == kEndOfImage || file.size() - at < 4) return total;
    const std::size_t length = std::size_t{file[at + 2]} << 8 | file[at + 3];
    at += 2 + length;
    inScan = code == kStartOfScan;
  }
  return total;
}

}  // namespace platform::codec
