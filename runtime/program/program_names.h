// The names of a user program's two executables, defined for each program by
// guvkit_add_program (cmake/GuvkitProgram.cmake), for the GUI main's messages.
#pragma once

extern const char* const GuvkitProgramName;
extern const char* const GuvkitScriptName;
