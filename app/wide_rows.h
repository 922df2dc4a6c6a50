// Whether the resampling and the renders write their rows through their AVX-512 forms, which give
// the same bytes as the portable forms: where the machine has the instructions, unless a test
// turns them off to check the portable forms on a machine that has them.
#pragma once

bool WideRowsAvailable();
void AllowWideRows(bool allowed);
