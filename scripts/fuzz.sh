#!/usr/bin/env bash
# Runs every fuzz target of a GUVKIT_FUZZ build folder for a bounded time, starting from its
# kept inputs (tests/fuzz/inputs/<target>, which the run does not change) and with its format's
# dictionary (tests/fuzz/dictionaries/<target>.dict) where there is one, and prints each
# target's execution count and the coverage libFuzzer reached (cov: code edges, ft: features).
# Inputs grow to 1 MB, enough for files whose size is what a decoder must judge. A crash or
# failed property keeps the input in the build folder's fuzz-findings/ and fails the run; copy
# it into the kept inputs once the fault is fixed. The instrumented codec libraries
# (scripts/build-fuzz-libs.sh) let the coverage reach into libpng, libjpeg-turbo, giflib and
# libtiff; scripts/fuzz-long.sh is the longer run.
# The mutations follow FUZZ_SEED (default 1), so that a run is the same sequence of inputs each
# time, cut where its time ends, and a fault it finds is found again by the same command; 0 takes
# a new seed from the clock, for runs that look for new faults. The largest picture a decoder
# gives holds 1 GiB of pixels, which with the instrumented program's own memory passes libFuzzer's
# usual 2 GB limit: the limit is 4 GB, still well short of a decoder that asks for twice its
# picture.
# Usage: [FUZZ_SEED=N] scripts/fuzz.sh BUILD_FOLDER [SECONDS_PER_TARGET, default 60]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1
seconds=${2:-60}
seed=${FUZZ_SEED:-1}
findings="$build/fuzz-findings"
mkdir -p "$findings"
status=0
for fuzzer in "$build"/fuzz/*; do
  name=$(basename "$fuzzer")
  corpus="$build/fuzz-corpus/$name"
  mkdir -p "$corpus"
  log="$build/fuzz-$name.log"
  options=(-max_total_time="$seconds" -max_len=1048576 -seed="$seed" -rss_limit_mb=4096
    -print_final_stats=1 -artifact_prefix="$findings/$name-")
  dictionary="tests/fuzz/dictionaries/$name.dict"
  [[ -f $dictionary ]] && options+=(-dict="$dictionary")
  if "$fuzzer" "$corpus" "tests/fuzz/inputs/$name" "${options[@]}" >"$log" 2>&1; then
    verdict=ok
  else
    verdict="FOUND A FAULT (see $log and $findings)"
    status=1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  coverage=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$log" | tail -n 1 || true)
  echo "fuzz $name: ${runs:-unknown} executions in ${seconds}s, ${coverage:-no coverage}: $verdict"
done
exit "$status"
