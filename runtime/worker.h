// The worker thread: runs UserSetup once, then its idle loop, which carries out requests and
// calls UserMain for each Start.
#pragma once

// Starts the worker (last step of the Main Window's creation).
void StartWorkerThread();
