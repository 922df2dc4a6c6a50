#!/bin/sh
# Runs the pixel benchmark and prints how many times slower each pixel call is than its plain
# loop and than the plain loop with the same bounds test.
# Usage: bench/imaging/ratios.sh path/to/imaging_bench
set -eu
bench=${1:-build/bench/imaging/imaging_bench}
"$bench" --benchmark_format=csv 2>/dev/null | awk -F, '
  /^"[A-Za-z]+PixelCalls"/ { gsub(/"/, "", $1); calls[substr($1, 1, 8)] = $3 }
  /^"[A-Za-z]+PixelPlain"/ { gsub(/"/, "", $1); plain[substr($1, 1, 8)] = $3 }
  /^"[A-Za-z]+PixelChecked"/ { gsub(/"/, "", $1); checked[substr($1, 1, 8)] = $3 }
  END {
    for (name in calls) {
      if (!plain[name] || !checked[name]) { print "missing results for " name; exit 1 }
      printf "GUV_%s: %.2fx the plain loop, %.2fx the checked loop\n", name,
             calls[name] / plain[name], calls[name] / checked[name]
    }
  }'
