// The program's state as the `state` and `expect-state` commands see it: one JSON object
// built from named sections, each adding its keys in order. A subsystem adds its section
// with one row in state.cpp and a writer in a file of its own.
#pragma once

#include <string>

#include "platform/types.h"
#include "tools/script/json.h"

Json BuildState();
// The state to look `key` up in: the user program's section alone when the key is in it (the
// section reads only what the program has published for other threads, so it may be looked at
// while the program works, as `wait-state` does), else the whole state.
Json BuildStateFor(const std::string& key);

// Writers of the sections (state_*.cpp).
void WriteRunControlState(Json* state);
void WriteStatusState(Json* state);
void WriteMainWindowState(Json* state);
void WriteWindowsState(Json* state);
void WriteFileDialogState(Json* state);
void WriteColourDialogState(Json* state);
void WriteMenusState(Json* state);
void WriteProgramState(Json* state);
void WriteTextWindowState(Json* state);
void WriteBoxesState(Json* state);
void WriteImageSelectionState(Json* state);
void WritePointPickingState(Json* state);
void WriteImagesState(Json* state);
void WriteUserProgramState(Json* state);

// [left, top, right, bottom]
Json RectJson(const platform::RECT& rect);
