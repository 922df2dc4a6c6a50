// Worker rests: every place where the worker waits for the user counts its rests, one for each
// whole round of what it does between them: the idle loop and point picking once per turn, line
// input once per round of its keys, GUV_Wait once per call however often its queue wakes it
// inside (the program polls only between calls). Each of them then waits on the worker's queue
// through WaitInWorkerRest, so that a wait of the worker's outside them (a modal loop's) is told
// apart. The script runner's `settle` counts these rests after the queues have emptied.
#pragma once

#include <cstdint>

#include "platform/types.h"

void NoteWorkerRest();
std::uint64_t WorkerRestCount();
// The worker's wait on its queue inside a rest it has counted: WaitMessageTimeout (INFINITE: no
// bound), TRUE when the queue woke it.
platform::BOOL WaitInWorkerRest(platform::DWORD ms);
// Goes up at the start and at the end of every WaitInWorkerRest: odd while one lasts.
std::uint64_t WorkerRestWaitMark();
