// The lenticular program's windows as Start leaves them for the defaults (800 x 480, two
// pictures, BETA, nearest resampling) with a 1600 x 600 stereo pair: the source in slot 0 as
// a drop loads it, the work image, the result, the five maps at 10 %, the maps built and the
// first frame rendered. The benchmarks time the steps of this session and measure its memory.
#pragma once

#include <string>

// The photo-like 1600 x 600 pair written as a PNG file in a new temporary folder; removed by
// RemovePairFile.
std::string WritePairFile();
void RemovePairFile(const std::string& path);

constexpr int kPairWidth = 1600;
constexpr int kPairHeight = 600;

// Loads the pair into slot 0 and opens the session on it, through the program's own steps.
void OpenDefaultSession(const std::string& pairPath);

// The bytes of pixel memory the session's eight images hold.
long SessionPixelBytes();
