#!/bin/sh
# The output benchmarks on an X server of their own (Xvfb): GUV_Printf's 10 000 lines against
# xterm writing the same lines on the same server (lines per second of both and their ratio),
# the same lines on the headless backend (the X11 run's time over the headless one's: the aim is
# at most 1.2), GUV_ShowImage in a loop without pumping (presents per second), and the GUI program's idle
# wake-ups. Skipped with a message where Xvfb or xterm is not installed.
# usage: output_x11.sh TEXTWINDOW-BENCH IMAGEWINDOW-BENCH IDLE-WAKEUPS-BENCH GUI-PROGRAM
set -eu
. "$(dirname "$0")/xvfb.sh"
printf_bench=$1
image_bench=$2
wakeups_bench=$3
program=$4
for needed in Xvfb xterm; do
  if ! command -v "$needed" > /dev/null; then
    echo "output on X11: skipped, $needed is not installed"
    exit 0
  fi
done
folder=$(mktemp -d)
server=
trap '[ -z "$server" ] || kill "$server" 2> /dev/null; rm -rf "$folder"' EXIT
start_xvfb "$folder" "output on X11" || exit 0
export DISPLAY="$display"

"$printf_bench" --x11 --benchmark_filter=PrintLines --benchmark_repetitions=3 \
  --benchmark_out="$folder/printf.json" --benchmark_out_format=json
ours=$(sed -n 's/.*"items_per_second": \([0-9.e+]*\).*/\1/p' "$folder/printf.json" | sort -g | tail -n 1)
"$printf_bench" --benchmark_filter=PrintLines --benchmark_repetitions=3 \
  --benchmark_out="$folder/printf_headless.json" --benchmark_out_format=json > /dev/null
headless=$(sed -n 's/.*"items_per_second": \([0-9.e+]*\).*/\1/p' "$folder/printf_headless.json" |
  sort -g | tail -n 1)
awk -v x11="$ours" -v headless="$headless" 'BEGIN {
  printf "GUV_Printf headless: %.0f lines/s; on X11: %.0f lines/s; X11 time / headless time %.2f\n",
    headless, x11, headless / x11
}'

# xterm in a window of the Text Window's size in cells (50 x 18), in the server's fixed font,
# jump scrolling as it does by default; the time is cat's, from its start until xterm has taken
# all but the last bufferful of the lines. The best of three runs counts, and GUV_Printf's best
# of three repetitions.
awk 'BEGIN { for (i = 0; i < 10000; i++) printf "%05d the quick brown fox jumps over it.\n", i }' \
  > "$folder/lines.txt"
best=
for run in 1 2 3; do
  xterm -fn fixed -geometry 50x18 -e sh -c 'start=$(date +%s%N); cat "$1"; end=$(date +%s%N);
    echo $((end - start)) > "$2"' sh "$folder/lines.txt" "$folder/xterm.ns"
  took=$(cat "$folder/xterm.ns")
  if [ -z "$best" ] || [ "$took" -lt "$best" ]; then best=$took; fi
done
awk -v ours="$ours" -v ns="$best" 'BEGIN {
  theirs = 10000 / (ns / 1e9)
  printf "GUV_Printf on X11: %.0f lines/s; xterm on the same server: %.0f lines/s; ratio %.2f\n",
    ours, theirs, ours / theirs
}'

"$image_bench" --x11
(cd "$folder" && "$wakeups_bench" -- "$program")
