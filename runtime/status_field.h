// The status line's 64-byte field: the text centred about column 18 in blanks.
#pragma once

constexpr int kStatusFieldBytes = 64;

// Writes `text` (ANSI) into `field`: blanks up to column p = 18 - length / 2 (0 when
// negative), then the text, cut so that it ends at column 62, then the terminating zero. A
// double-byte character that the cut would split is left out whole.
void FormatStatusField(const char* text, char (&field)[kStatusFieldBytes]);
