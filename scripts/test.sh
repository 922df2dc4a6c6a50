#!/usr/bin/env bash
# Installs what is needed, builds everything and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -G Ninja -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGUVKIT_THREAD_CHECKS=ON
ninja -C build
ctest --test-dir build --output-on-failure -j "$(nproc)"
