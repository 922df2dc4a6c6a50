// Photo-like pictures for the benchmarks, made on the spot so that no large file is kept: soft
// gradients, textures at several scales, hard-edged objects and a pixel-level grain, which is
// what makes a codec or a resampler work as it does on a photograph (a flat or regular picture
// compresses and caches unlike one).
#pragma once

#include <cstdint>
#include <vector>

// width x height pixels, 0x00RRGGBB, row by row; the same for the same arguments.
std::vector<std::uint32_t> SyntheticPhoto(int width, int height);

// A stereo pair side by side, 2 * width x height: the left and right views of a scene whose
// objects stand at different depths, so they are shifted between the views by their disparity.
std::vector<std::uint32_t> SyntheticStereoPair(int width, int height);
