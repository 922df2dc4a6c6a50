#!/usr/bin/env bash
# Installs what is needed, builds GUVKIT and starts it on the X display. Without a display it
# interlaces the sample stereo pair headless instead, through the script runner, and says
# where the result is.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -G Ninja -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGUVKIT_THREAD_CHECKS=OFF
ninja -C build guvkit_gui guvkit-script
if [ -n "${DISPLAY:-}" ]; then
  exec ./build/bin/guvkit "$@"
fi

runner="$PWD/build/bin/guvkit-script"
sample="$PWD/app/sample/sample_pair.png"
out="$PWD/build/sample-run"
mkdir -p "$out"
echo "No X display (DISPLAY is not set): interlacing the sample pair without one."
# The runner starts the program in its current directory, where "cap" writes lenti_test.png;
# settle returns once the program's control loop has read the press.
(cd "$out" && "$runner" - <<SCRIPT
drop main "$sample"
settle
start
settle
button cap
settle
SCRIPT
)
echo "The interlaced result is $out/lenti_test.png"
