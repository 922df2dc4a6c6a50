// Text Window output is painted at most once a display frame. GUV_Printf draws every line into
// the back buffer and invalidates; the window's paint (a copy of the whole back buffer once the
// text scrolls) waits for the next line printed a frame after the last paint, for any rest of
// the printing thread, or, when the program goes on computing without either, for the frame's
// deadline, at which the output flusher shows the back buffer itself.
#pragma once

// Whether a frame has passed since output last painted; if so, the frame is taken and the
// caller paints now.
bool TakeOutputFrame();
// Text Window `index` has output not painted yet: shown by the end of the frame unless its
// window is painted first.
void ShowOutputByDeadline(int index);
