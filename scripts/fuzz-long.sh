#!/usr/bin/env bash
# The longer fuzz run, beside CI's minute a target: builds the instrumented codec libraries and
# the fuzz targets in BUILD_FOLDER (default build-fuzz), then fuzzes each target for 10 minutes
# (or SECONDS_PER_TARGET), keeping the corpus it grows in BUILD_FOLDER/fuzz-corpus for the next
# run, each time from a new seed. About 90 minutes for the nine targets.
# Usage: scripts/fuzz-long.sh [BUILD_FOLDER] [SECONDS_PER_TARGET, default 600]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-fuzz}
seconds=${2:-600}
bash scripts/build-fuzz-libs.sh "$build"
CXX=clang++ cmake -G Ninja -B "$build" -DGUVKIT_FUZZ=ON -DGUVKIT_BENCH=OFF
ninja -C "$build" fuzzers
FUZZ_SEED=0 bash scripts/fuzz.sh "$build" "$seconds"
