// PRINT: whole pixels without slant, each band's picture mirrored within the band.
#pragma once

// Window 2 from the work image (scale 1); its bottom row is left as it was. Shows window 2,
// which stays the current image.
void RenderPrint();
