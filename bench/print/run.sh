#!/bin/sh
# The large-print benchmark with 1 thread and with every core: both reports, and whether the
# two prints are the same bytes.
# usage: sh run.sh build/bench/print/print_bench
set -e
bench=$1
one=$("$bench" 1)
all=$("$bench" "$(nproc)")
echo "$one"
echo "$all"
if [ "$(echo "$one" | grep '^hash')" = "$(echo "$all" | grep '^hash')" ]; then
  echo "the same print for 1 and $(nproc) threads"
else
  echo "the prints differ between 1 and $(nproc) threads" >&2
  exit 1
fi
