// The lenticular program's windows as Start leaves them for the defaults (800 x 480, two
// pictures, BETA, nearest resampling) with the sample pair (app/sample, 1600 x 600): the source
// in slot 0 as a drop loads it, the work image, the result, the five maps at 10 %, the maps
// built and the first frame rendered. The benchmarks time the steps of this session and
// measure its memory.
#pragma once

constexpr const char* kSamplePair = GUVKIT_SAMPLE_PAIR;
constexpr int kPairWidth = 1600;
constexpr int kPairHeight = 600;

// Loads the sample pair into slot 0 and opens the session on it, through the program's steps.
void OpenDefaultSession();
// The same, once for the whole process: later calls find it open.
void OpenDefaultSessionOnce();

// Grows the open session to the largest pictures the program accepts (3308 x 4676), as a size
// change does: the work images rebuilt and resampled, the result resized, the maps rebuilt
// and the frame rendered.
void GrowSessionToLargest();

// The bytes of pixel memory the session's eight images hold.
long SessionPixelBytes();
