#include "platform/window/class_presence.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>

#include "platform/text/codepage.h"

namespace platform::wm {
namespace {

struct Held {
  int fd = -1;
  int count = 0;
};

std::mutex& Lock() {
  static std::mutex* m = new std::mutex;
  return *m;
}

std::map<std::u16string, Held>& HeldClasses() {
  static auto* held = new std::map<std::u16string, Held>;
  return *held;
}

// A private folder: $XDG_RUNTIME_DIR when usable, else one of our own under /tmp, refused
// when it is not a directory owned by us (someone else's link or folder in its place).
std::string Folder() {
  if (const char* xdg = std::getenv("XDG_RUNTIME_DIR")) {
    struct stat st;
    if (*xdg && stat(xdg, &st) == 0 && S_ISDIR(st.st_mode) && access(xdg, W_OK) == 0)
      return std::string(xdg) + "/guvkit-classes";
  }
  return "/tmp/guvkit-classes-" + std::to_string(getuid());
}

bool PrivateFolder(const std::string& dir) {
  mkdir(dir.c_str(), 0700);
  struct stat st;
  return lstat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid();
}

// File names carry the class name in hex, so any class name is a safe file name.
std::string LockPath(const std::u16string& className) {
  std::string dir = Folder();
  if (!PrivateFolder(dir)) return {};
  std::string name;
  char hex[8];
  for (char16_t c : className) {
    std::snprintf(hex, sizeof hex, "%04x", static_cast<unsigned>(c));
    name += hex;
  }
  return dir + "/" + name + ".lock";
}

// Open-file-description locks: they belong to the descriptor, not the process, so a second
// descriptor on the same file (a query) never disturbs the one we hold.
bool LockShared(int fd) {
  struct flock fl {};
  fl.l_type = F_RDLCK;
  fl.l_whence = SEEK_SET;
  return fcntl(fd, F_OFD_SETLK, &fl) == 0;
}

bool SomeoneHolds(int fd) {
  struct flock fl {};
  fl.l_type = F_WRLCK;
  fl.l_whence = SEEK_SET;
  if (fcntl(fd, F_OFD_GETLK, &fl) != 0) return false;
  return fl.l_type != F_UNLCK;
}

int OpenLock(const std::u16string& className) {
  std::string path = LockPath(className);
  if (path.empty()) return -1;
  return open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
}

}  // namespace

void AnnounceClass(const std::u16string& className) {
  std::lock_guard<std::mutex> lock(Lock());
  Held& h = HeldClasses()[className];
  if (h.count++ > 0) return;
  h.fd = OpenLock(className);
  if (h.fd >= 0) LockShared(h.fd);
}

void WithdrawClass(const std::u16string& className) {
  std::lock_guard<std::mutex> lock(Lock());
  auto it = HeldClasses().find(className);
  if (it == HeldClasses().end()) return;
  if (--it->second.count > 0) return;
  if (it->second.fd >= 0) close(it->second.fd);
  HeldClasses().erase(it);
}

bool ClassAliveElsewhere(const std::u16string& className) {
  std::lock_guard<std::mutex> lock(Lock());
  if (HeldClasses().count(className)) return false;  // ours; asked of the live windows instead
  int fd = OpenLock(className);
  if (fd < 0) return false;
  bool alive = SomeoneHolds(fd);
  close(fd);
  return alive;
}

}  // namespace platform::wm
