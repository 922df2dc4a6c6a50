// The lenticular program with its source already in slot 0, as if the sample pair had been
// dropped (GUVKIT_SAMPLE_PAIR names it), so that an X server without drag and drop can run it.
#include "app/lenticular_entries.h"
#include "guvkit.h"

void UserSetup() {
  LenticularSetup();
  GUV_CreateImage(0, "sample_pair.png", 0, 232, 1600, 600, 100);
  GUV_LoadImage(GUVKIT_SAMPLE_PAIR, 0, 0);
  GUV_ShowImage(0);
}

void UserMain() {
  LenticularMain();
}
