// Kernel services: threads, clocks, sleeping, the current directory and full paths.
//
// The desktop's calls with their documented results. Paths are UTF-16 at this interface and
// UTF-8 bytes on disk; they use '/' separators. A name on disk that is not UTF-8 has no UTF-16
// form: the calls fail rather than name another file. CurrentDirectoryPath gives the bytes
// themselves, for a program that forms file names of its own. There is no TerminateThread: a
// thread cannot be ended safely from outside here, so a program that must stop a stuck thread
// ends the process instead.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/types.h"

namespace platform {

// --- Threads ----------------------------------------------------------------------------

using ThreadStart = DWORD (*)(void* param);

constexpr DWORD STILL_ACTIVE = 259;
constexpr DWORD INFINITE = 0xFFFFFFFF;
constexpr DWORD WAIT_OBJECT_0 = 0x00000000;
constexpr DWORD WAIT_TIMEOUT = 0x00000102;
constexpr DWORD WAIT_FAILED = 0xFFFFFFFF;

// Starts `start(param)` on a new thread with at least `stackSize` bytes of stack (0: the
// default). `security` is ignored; `flags` must be 0 (suspended creation is not offered).
// Returns the thread's handle (null on failure) and stores its id in *threadId when given.
// The thread's exit code is what `start` returns.
HANDLE CreateThread(void* security, std::size_t stackSize, ThreadStart start, void* param,
                    DWORD flags, DWORD* threadId);
// STILL_ACTIVE while the thread runs, then its exit code.
BOOL GetExitCodeThread(HANDLE thread, DWORD* exitCode);
// WAIT_OBJECT_0 once the thread has ended, WAIT_TIMEOUT after `ms` (INFINITE: never),
// WAIT_FAILED for a null handle.
DWORD WaitForSingleObject(HANDLE handle, DWORD ms);
// Releases the handle. A thread that still runs goes on, detached.
BOOL CloseHandle(HANDLE handle);
// A small non-zero number, unique to the calling thread and stable for its life (our own
// numbering, not the kernel's; the same number CreateThread reported for the thread).
DWORD GetCurrentThreadId();

// --- Time -------------------------------------------------------------------------------

union LARGE_INTEGER {
  std::int64_t QuadPart;
};

// Sleeps at least `ms` milliseconds; Sleep(0) gives up the rest of the time slice.
void Sleep(DWORD ms);
// A steady clock counting nanoseconds (frequency 1 000 000 000).
BOOL QueryPerformanceCounter(LARGE_INTEGER* count);
BOOL QueryPerformanceFrequency(LARGE_INTEGER* frequency);
// Milliseconds of the same steady clock, wrapping at 2^32.
DWORD GetTickCount();

// --- Current directory and full paths -----------------------------------------------------

// The current directory as the file system's bytes (no trailing '/' except for "/" itself);
// empty when it cannot be read.
std::string CurrentDirectoryPath();
// Copies the current directory (as CurrentDirectoryPath, in UTF-16) into `buffer` of `units`
// units, terminated. Returns its length without the terminator, or, when it does not fit (or
// `buffer` is null), the size needed including the terminator and leaves the buffer alone. 0
// on failure, and for a directory whose name is not UTF-8.
DWORD GetCurrentDirectory(DWORD units, WCHAR* buffer);
// FALSE as well for a path with a lone surrogate, which names no file.
BOOL SetCurrentDirectory(const WCHAR* path);

// The absolute form of `name`: relative names are taken from the current directory; "." and
// ".." components and repeated '/' are resolved textually (no symbolic links are followed);
// ".." at the root stays at the root; a trailing '/' is kept. On success returns the length
// without the terminator and sets *filePart (when given) to the last component inside
// `buffer`, or to null when the result ends in '/'. When the result does not fit, returns the
// size needed including the terminator and leaves buffer and *filePart alone. 0 for a null or
// empty name or when the current directory cannot be read in UTF-16.
DWORD GetFullPathName(const WCHAR* name, DWORD units, WCHAR* buffer, WCHAR** filePart);

}  // namespace platform
