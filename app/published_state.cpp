/*
 * Guards one whole copy of App with a mutex, so a reader never gets a half-written state.
 */
#include "app/published_state.h"

#include <mutex>

namespace {

std::mutex& PublicationLock() {
  static std::mutex lock;
  return lock;
}

AppState Published;

}  // namespace

void PublishAppState() {
  const std::lock_guard guard(PublicationLock());
  Published = App;
}

AppState PublishedAppState() {
  const std::lock_guard guard(PublicationLock());
  return Published;
}
