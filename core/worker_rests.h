// Worker rests: every place where the worker waits for the user counts one rest per round: the
// idle loop, GUV_Wait, line input, point picking, modal loops. The script runner's `settle`
// needs two rests after the queues have emptied.
#pragma once

#include <cstdint>

void NoteWorkerRest();
std::uint64_t WorkerRestCount();
