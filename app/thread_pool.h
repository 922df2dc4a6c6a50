// Threads started once and kept for the computations' later calls: starting a thread costs
// about as much as a small render takes. A call runs work(i) on the caller (i = 0) and on
// threads - 1 of the kept threads at once, so that the parts may wait for each other, and
// returns when every part has. Only one call uses the kept threads at a time; a call made
// while they are busy (from another thread, or from inside a part) starts threads of its own.
#pragma once

#include <functional>

void RunOnKeptThreads(int threads, const std::function<void(int thread)>& work);
