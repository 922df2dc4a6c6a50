// File names handed to the image file operations: ANSI (CP932) text as the program gives it,
// bounded like the platform's paths and opened as the file system's UTF-8 bytes.
#pragma once

#include <string>
#include <string_view>

// Units of a path, the terminator included.
constexpr int kPathUnits = 260;

// The ANSI path as UTF-16, cut to kPathUnits - 1 units at a whole character.
std::u16string AnsiPathToUtf16(const char* ansi);

// `path` unchanged when its last 4 units equal `extension` without regard to ASCII case,
// else with the extension appended, the result cut to kPathUnits - 1 units. Only 4 units are
// compared, so "photo.jpeg" saved as ".jpg" becomes "photo.jpeg.jpg".
std::u16string AppendExtension(std::u16string path, std::u16string_view extension);

// The bytes that name the file to open.
std::string FileSystemPath(std::u16string_view path);
