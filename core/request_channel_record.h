// The request channel's record: a single-slot mailbox through which the UI thread has the
// worker create the windows it may not create itself. The poster writes the parameters before
// the code; the worker writes result and done before it resets the code. The codes are those
// the subsystems carry out (SubsystemRecord::requests).
#pragma once

#include <atomic>

#include "platform/types.h"

constexpr int RequestCreateImage = 9001;
constexpr int RequestShowImage = 9002;
constexpr int RequestLoadImage = 9003;
constexpr int RequestPasteBitmap = 9004;
constexpr int RequestOpenTextWindow = 9005;
constexpr int RequestOpenInputBox = 9006;
constexpr int RequestOpenButtonBox = 9007;

// The create request's answer when it was given a picture file (`path`) that holds no picture
// that can be read: no image was made. (The other answers are the creation routine's, 0 to 4.)
constexpr int kCreateUnreadablePicture = 5;

struct RequestChannelRecord {
  std::atomic<int> code{0};
  std::atomic<int> done{1};
  std::atomic<int> index{0};
  std::atomic<const char*> title{nullptr};
  std::atomic<int> x{0};
  std::atomic<int> y{0};
  std::atomic<int> width{0};
  std::atomic<int> height{0};
  std::atomic<int> zoom{0};
  std::atomic<int> bits{0};
  std::atomic<platform::HBITMAP> bitmap{nullptr};
  // A file's path, the file system's bytes; with the create request, the picture that sizes
  // and fills the new image.
  std::atomic<const char*> path{nullptr};
  std::atomic<int> result{0};
};
