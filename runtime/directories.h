// The start-up, load and save directories.
#pragma once

// Reads the current directory into LoadDirectory, SaveDirectory and StartDirectory (which
// gets a final '/' unless it has one), each with its ANSI copy.
void ReadStartDirectories();
// Appends '/' unless `path` (terminated, `units` units of room) is empty or already ends in
// one. A path with no room left for it is emptied: names formed by appending to it are then
// relative, which is the same directory, rather than a sibling's.
void EndWithSeparator(char16_t* path, int units);
