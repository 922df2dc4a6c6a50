#!/bin/sh
# Idle CPU of the GUI program on an X server of its own (Xvfb): percent of one core over
# SECONDS (default 5), measured from /proc once the drop-in animation is over. Skipped with a
# message where Xvfb is not installed or does not start.
# usage: idle_cpu_x11.sh GUI-PROGRAM [SECONDS]
set -eu
. "$(dirname "$0")/idle_measure.sh"
. "$(dirname "$0")/../xvfb.sh"
program=$1
seconds=${2:-5}
if ! command -v Xvfb > /dev/null; then
  echo "idle CPU on X11: skipped, Xvfb is not installed"
  exit 0
fi
folder=$(mktemp -d)
server=
trap '[ -z "$server" ] || kill "$server" 2> /dev/null; rm -rf "$folder"' EXIT
start_xvfb "$folder" "idle CPU on X11" || exit 0
cd "$folder"
DISPLAY=$display XDG_RUNTIME_DIR=$folder "$program" &
pid=$!
sleep 2  # start-up and the 1.06 s drop-in animation
report_idle_cpu "$pid" "$seconds" "idle CPU on X11"
