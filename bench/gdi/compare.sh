#!/bin/sh
# Runs the HALFTONE benchmark against ImageMagick's box resize and prints how many times
# faster StretchBlt is, against the whole command and against the command less its start-up.
# Usage: bench/gdi/compare.sh path/to/gdi_bench
set -eu
bench=${1:-build/bench/gdi/gdi_bench}
"$bench" --benchmark_format=csv 2>/dev/null | awk -F, '
  /^"StretchBltHalftone/ { ours = $3 }
  /^"ImageMagickBoxResize/ { theirs = $3 }
  /^"ImageMagickStartUp/ { startup = $3 }
  END {
    if (!ours || !theirs) { print "missing results"; exit 1 }
    printf "StretchBlt HALFTONE %.2f ms, convert %.2f ms (start-up %.2f ms)\n", ours, theirs, startup
    printf "ratio convert / StretchBlt: %.1f; without start-up: %.1f\n", theirs / ours, (theirs - startup) / ours
  }'
