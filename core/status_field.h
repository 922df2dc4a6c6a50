// The Main Window's status line: its 64-byte field holds the text centred about column 18 in
// blanks.
#pragma once

constexpr int kStatusFieldBytes = 64;

// Writes `text` (ANSI) into `field`: blanks up to column p = 18 - length / 2 (0 when
// negative), then the text, cut so that it ends at column 62, then the terminating zero. A
// double-byte character that the cut would split is left out whole.
void FormatStatusField(const char* text, char (&field)[kStatusFieldBytes]);

// Centred into the status line; callable from both threads.
void SetStatusText(const char* text);
// The status line's resting text, "N-bit color" for the screen's depth: shown at start-up and
// again when a line input ends.
void ShowScreenDepthStatus();
