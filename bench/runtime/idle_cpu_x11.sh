#!/bin/sh
# Idle CPU of the GUI program on an X server of its own (Xvfb): percent of one core over
# SECONDS (default 5), measured from /proc once the drop-in animation is over. Skipped with a
# message where Xvfb is not installed or does not start.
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
trap 'rm -rf "$folder"' EXIT
# Xvfb picks a free display number itself and writes it, with a newline, to -displayfd once it
# accepts clients, so no number is guessed and no fixed wait is needed. The file exists before
# Xvfb starts: the background job opens its own end only when it gets to run, and until then
# the loop below must read an empty file, not a missing one.
: > "$folder/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>> "$folder/display" > /dev/null 2>&1 &
server=$!
trap 'kill "$server" 2> /dev/null; rm -rf "$folder"' EXIT
tries=0
# Only a whole line is the number: a partly written one is waited for like an empty file.
while [ "$(wc -l < "$folder/display")" -lt 1 ]; do
  tries=$((tries + 1))
  if [ "$tries" -gt 100 ] || ! kill -0 "$server" 2> /dev/null; then
    echo "idle CPU on X11: skipped, Xvfb did not start within 10 s"
    exit 0
  fi
  sleep 0.1
done
display=:$(head -n 1 "$folder/display")
cd "$folder"
DISPLAY=$display XDG_RUNTIME_DIR=$folder "$program" &
pid=$!
sleep 2  # start-up and the 1.06 s drop-in animation
report_idle_cpu "$pid" "$seconds" "idle CPU on X11"
