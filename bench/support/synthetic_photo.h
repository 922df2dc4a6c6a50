// Photo-like pictures for the benchmarks, made on the spot so that no large file is kept: soft
// gradients, textures at several scales, hard-edged objects and a pixel-level grain, which is
// what makes a codec work as it does on a photograph (a flat or regular picture
// compresses and caches unlike one).
#pragma once

#include <cstdint>
#include <vector>

// width x height pixels, 0x00RRGGBB, row by row; the same for the same arguments.
std::vector<std::uint32_t> SyntheticPhoto(int width, int height);
