// The two message pumps. Both deliver every message waiting for the calling thread and return.
// A WM_QUIT they meet is posted again, so that the loop that owns it still ends.
#pragma once

void PumpMessages();
// The worker's pump first offers each message to the subsystems' dialog message filters.
void PumpWorkerMessages();
