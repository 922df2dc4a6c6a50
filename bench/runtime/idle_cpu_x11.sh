#!/bin/sh
# Idle CPU of the GUI program on an X server of its own (Xvfb): percent of one core over
# SECONDS (default 5), measured from /proc once the drop-in animation is over. Skipped with a
# message where Xvfb is not installed.
# usage: idle_cpu_x11.sh GUI-PROGRAM [SECONDS]
set -eu
. "$(dirname "$0")/idle_measure.sh"
program=$1
seconds=${2:-5}
if ! command -v Xvfb > /dev/null; then
  echo "idle CPU on X11: skipped, Xvfb is not installed"
  exit 0
fi
folder=$(mktemp -d)
display=:$(( $$ % 400 + 100 ))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp > /dev/null 2>&1 &
server=$!
trap 'kill "$server" 2> /dev/null; rm -rf "$folder"' EXIT
sleep 1
cd "$folder"
DISPLAY=$display XDG_RUNTIME_DIR=$folder "$program" &
pid=$!
sleep 2  # start-up and the 1.06 s drop-in animation
report_idle_cpu "$pid" "$seconds" "idle CPU on X11"
