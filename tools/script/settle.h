// Waiting for the program to come to rest, exactly: no fixed sleeps.
#pragma once

#include <functional>

// True once every event injected so far has been handled and its effects carried out: all
// queues are empty, no SendMessage is in flight, the UI thread waits on its queue, and the
// worker (while it exists) has come to rest at least twice since. False after `timeoutMs`.
bool Settle(int timeoutMs);
// What the last Settle that timed out was waiting for.
const char* SettleShortfall();
// Settle, or true at once when no input has been given since a settle returned.
bool SettleGivenInput(int timeoutMs);
// Checks `done` every millisecond until it holds, whether or not the program comes to rest (a
// busy worker never does); false when it does not within `timeoutMs`.
bool PollUntil(const std::function<bool()>& done, int timeoutMs);
// Settles repeatedly until `done` holds; false when it does not within `timeoutMs`.
bool SettleUntil(const std::function<bool()>& done, int timeoutMs);
