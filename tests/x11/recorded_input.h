// The host the X11 tests start their backend with, in place of the platform's: it records
// each call as a line of text ("move 150 120", "button left down 150 120",
// "wheel -120 150 120", the same on a surface as "move 50 20 on 4097 at 150 120", "key 65 down
// 'a'", "close 4097", "drop 4097 30 40 /a /b") for the test thread to read, and what the display
// did to the surfaces apart ("placed 4097 100 100 500 400", "focused 4097 in", "stacked 4098
// 4097"). Its answers to the backend's questions are set by the test.
#pragma once

#include <string>
#include <vector>

#include "platform/backend/host.h"

namespace x11test {

// One for the process; it outlives every backend.
platform::BackendHost& RecordingHost();

// Waits until at least `count` calls are recorded (at most a few seconds, then returns what
// there is), lets late extra calls arrive, and returns and forgets all of them.
std::vector<std::string> TakeRecordedInput(std::size_t count);
// Waits until `last` is recorded (at most a few seconds) and returns and forgets all calls.
std::vector<std::string> TakeRecordedInputThrough(const std::string& last);
// Forgets the recorded calls and the display's reports.
void ForgetRecordedInput();
// Waits until the display's report `report` is recorded (at most a few seconds); whether it was.
bool DesktopReported(const std::string& report);
// Returns and forgets the display's reports so far.
std::vector<std::string> TakeDesktopReports();

// What the recording host answers the backend's questions with, as a window layer would: the
// role of each surface (none given: a plain window), the stacking order (front first) and
// whether drops are taken (anywhere on any surface).
void SetSurfaceRole(platform::HWND surface, const platform::SurfaceRole& role);
void SetStackingOrder(const std::vector<platform::HWND>& frontFirst);
void SetFilesAccepted(bool accepted);
// Forgets roles, order and acceptance.
void ResetHostAnswers();

}  // namespace x11test
