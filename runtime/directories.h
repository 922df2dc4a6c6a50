// The start-up, load and save directories.
#pragma once

#include <string>

// Reads the current directory into StartDirectoryPath (with a final '/'), LoadDirectoryPath
// and SaveDirectoryPath, and each one's shown forms.
void ReadStartDirectories();
// `path` with a final '/' unless it is empty or already ends in one.
std::string WithSeparator(std::string path);
