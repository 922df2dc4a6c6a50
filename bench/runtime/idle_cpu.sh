#!/bin/sh
# Idle CPU: how much processor time the program uses while it sits idle, in percent of one
# core, measured from /proc over SECONDS (default 5) after its start-up has settled.
# usage: idle_cpu.sh SCRIPT-RUNNER [SECONDS]
set -eu
. "$(dirname "$0")/idle_measure.sh"
runner=$1
seconds=${2:-5}
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder"
printf 'settle\nstate started.json\nsleep %d\n' $(((seconds + 3) * 1000)) > idle.script
XDG_RUNTIME_DIR=$folder "$runner" idle.script &
pid=$!
while [ ! -s started.json ]; do sleep 0.05; done
report_idle_cpu "$pid" "$seconds" "idle CPU"
