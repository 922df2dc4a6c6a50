// Start, Stop and Exit: the UI thread's side of the run-control protocol.
#pragma once

#include "platform/types.h"

// Set when the worker thread starts; kept for the exit wait.
extern platform::HANDLE WorkerThreadHandle;

// Start: asks the worker to call UserMain, unless the user program runs already.
void StartUserProgram();
// Stop: asks the user program to return, whether or not it runs.
void StopUserProgram();
// Exit: ends line input, asks the worker to stop, closes the logs, waits at most 2000 ms for
// the worker and destroys the Main Window. A worker that has not ended by then goes on,
// detached, until the process ends (a thread cannot be killed safely here).
void ExitProgram();
// Wakes the worker from its waits after a run-control word or the request channel changed.
void WakeWorker();
