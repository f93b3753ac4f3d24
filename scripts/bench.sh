#!/bin/sh
# Runs every benchmark program once.
B=${1:-build}
for b in "$B"/bench/*/bench_*; do
  [ -x "$b" ] && "$b" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
done
