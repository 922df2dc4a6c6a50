#!/usr/bin/env bash
# Runs every fuzz target of a GUVKIT_FUZZ build folder for a bounded time, starting from its
# kept inputs (tests/fuzz/inputs/<target>, which the run does not change), and prints each
# target's execution count. A crash or failed property keeps the input in the build folder's
# fuzz-findings/ and fails the run; copy it into the kept inputs once the fault is fixed.
# Usage: scripts/fuzz.sh BUILD_FOLDER [SECONDS_PER_TARGET, default 60]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1
seconds=${2:-60}
findings="$build/fuzz-findings"
mkdir -p "$findings"
status=0
for fuzzer in "$build"/fuzz/*; do
  name=$(basename "$fuzzer")
  corpus="$build/fuzz-corpus/$name"
  mkdir -p "$corpus"
  log="$build/fuzz-$name.log"
  if "$fuzzer" "$corpus" "tests/fuzz/inputs/$name" -max_total_time="$seconds" \
      -print_final_stats=1 -artifact_prefix="$findings/$name-" >"$log" 2>&1; then
    verdict=ok
  else
    verdict="FOUND A FAULT (see $log and $findings)"
    status=1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  echo "fuzz $name: ${runs:-unknown} executions in ${seconds}s: $verdict"
done
exit "$status"
