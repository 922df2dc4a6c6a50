// A process whose peak memory the lenticular benchmark reads: with the argument "session" it
// opens the default session, with "largest" it grows that session to the largest pictures,
// without either it only starts the display (the program's memory before any image); then it
// prints its peak resident size in bytes and the bytes of the session's pixel buffers.
// The peak is read from /proc rather than from the parent's wait: a spawned child's resource
// usage counts the parent's memory from before its exec.
#include <cstdio>
#include <cstring>

#include "bench/app/default_session.h"
#include "bench/support/display_backend.h"

void UserSetup() {}
void UserMain() {}

namespace {

long PeakResidentBytes() {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  if (status == nullptr) return 0;
  char line[256];
  long kilobytes = 0;
  while (std::fgets(line, sizeof line, status) != nullptr) {
    if (std::sscanf(line, "VmHWM: %ld kB", &kilobytes) == 1) break;
  }
  std::fclose(status);
  return kilobytes * 1024;
}

}  // namespace

int main(int argc, char** argv) {
  if (!InstallBenchDisplay(&argc, argv)) return 1;
  const bool largest = argc > 1 && std::strcmp(argv[1], "largest") == 0;
  if (argc > 1 && (largest || std::strcmp(argv[1], "session") == 0)) OpenDefaultSession();
  if (largest) GrowSessionToLargest();
  std::printf("%ld %ld\n", PeakResidentBytes(), SessionPixelBytes());
  return 0;
}
