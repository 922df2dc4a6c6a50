// The other process of the class presence test: creates a top-level window of the probe class,
// writes the file named by its argument once the window exists, and lives until it is killed.
#include <chrono>
#include <fstream>
#include <thread>

#include "platform/window/window.h"
#include "window_thread.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  using namespace platform;
  CreateWindowEx(0, testing::TestClass(u"presence_probe", DefWindowProc), u"probe", WS_CAPTION, 0,
                 0, 200, 100, nullptr, nullptr, nullptr, nullptr);
  std::ofstream(argv[1]) << "ready";
  for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
}
