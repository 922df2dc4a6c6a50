// The Image Window's open and save dialogs. Each remembers, for the process, the folder and the
// filter entry of the last file chosen with it (LoadDirectory / SaveDirectory in
// core/process_values.h, LoadFilterIndex / SaveFilterIndex in image_file_settings.h) and starts
// from them; a cancelled dialog changes nothing. Worker thread only.
#pragma once

#include <string>

// The chosen path is the dialog's own, UTF-16 of the file system's bytes: the ANSI code page
// may not hold it (image_files.h takes it as it is).

// "Load image file": the nine filter entries, a name field starting with the remembered
// entry's pattern, a file that must exist. 0 with the chosen path in `path`; 1 cancelled.
int ChooseLoadFile(std::u16string* path);
// "Save as": the first six filter entries, the name field starting as "noname", a question
// before an existing file is overwritten. 0 with the chosen path in `path`; 1 cancelled.
int ChooseSaveFile(std::u16string* path);
