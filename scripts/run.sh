#!/usr/bin/env bash
# Installs what is needed, builds GUVKIT and starts it on the X display.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -G Ninja -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
ninja -C build guvkit_gui guvkit-script
exec ./build/bin/guvkit "$@"
