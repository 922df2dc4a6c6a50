// The colour dialog in front, for the command that answers it and for the state.
#pragma once

#include "platform/types.h"

// Null while no colour dialog is shown.
platform::HWND FrontColourDialog();
