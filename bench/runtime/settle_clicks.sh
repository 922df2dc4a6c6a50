#!/bin/sh
# Settling: a script of 50 menu bar clicks, each followed by `settle`, against its peer, the
# same script without the clicks (start-up, one settle and the end). The difference is the
# time the 50 clicks took to be handled and settled.
# usage: settle_clicks.sh SCRIPT-RUNNER CLICKS-SCRIPT
set -eu
runner=$1
clicks=$2
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder"
printf 'settle\n' > peer.script
now() { date +%s%N; }
run() {
  start=$(now)
  XDG_RUNTIME_DIR=$folder "$runner" "$1" > /dev/null
  echo $((($(now) - start) / 1000000))
}
with=$(run "$clicks")
without=$(run peer.script)
echo "50 settled clicks: ${with} ms, peer without them: ${without} ms," \
  "the clicks: $((with - without)) ms (well under 1000 ms expected)"
