// The render of the current mode, with or without new maps, followed by the status.
#pragma once

// BETA: new maps, then the render; STABLE and PRINT: their render. Then the status.
void RenderFull();
// As RenderFull, but BETA keeps its maps: for a change of view_pos alone.
void RenderFrame();
