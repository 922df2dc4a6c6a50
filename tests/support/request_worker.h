// A stand-in for the worker thread's idle loop in tests: it carries out the requests of the
// channel as they come, with an optional pump between them and a last job on its own thread
// before it ends.
#pragma once

#include <atomic>
#include <functional>
#include <thread>
#include <utility>

#include "core/process_values.h"
#include "platform/system/system.h"
#include "platform/window/window.h"
#include "runtime/request_channel.h"

class RequestWorker {
 public:
  explicit RequestWorker(std::function<void()> pump = {}, std::function<void()> atEnd = {}) {
    thread_ = std::thread([this, pump = std::move(pump), atEnd = std::move(atEnd)] {
      WorkerThreadId = platform::GetCurrentThreadId();
      ready_ = true;
      while (!stop_) {
        platform::WaitMessageTimeout(50);
        if (pump) pump();
        if (RequestChannel.code.load() != 0) ExecuteRequest();
      }
      if (atEnd) atEnd();
    });
    while (!ready_) std::this_thread::yield();
  }
  ~RequestWorker() { Finish(); }
  RequestWorker(const RequestWorker&) = delete;
  RequestWorker& operator=(const RequestWorker&) = delete;

  // Ends the worker; afterwards what it owned may be read here.
  void Finish() {
    if (!thread_.joinable()) return;
    stop_ = true;
    platform::WakeThread(WorkerThreadId.load());
    thread_.join();
    WorkerThreadId = 0;
  }

 private:
  std::atomic<bool> ready_{false};
  std::atomic<bool> stop_{false};
  std::thread thread_;
};
