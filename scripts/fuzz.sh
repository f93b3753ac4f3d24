#!/bin/sh
# Runs every libFuzzer target for a bounded time; any crash fails.
set -e
B=${1:-build-fuzz}
SEK=${FUZZ_SEKUNDEN:-20}
found=0
for f in "$B"/fuzz/fuzz_*; do
  [ -x "$f" ] || continue
  found=1
  name=$(basename "$f")
  korpus=fuzz/korpus/${name#fuzz_}
  arbeit=$(mktemp -d)
  [ -d "$korpus" ] && cp -r "$korpus"/. "$arbeit"/ 2>/dev/null || true
  echo "== $name ($SEK s)"
  "$f" -max_total_time="$SEK" -print_final_stats=0 "$arbeit" >"$arbeit.log" 2>&1 || { tail -50 "$arbeit.log"; exit 1; }
  rm -rf "$arbeit" "$arbeit.log"
done
[ "$found" = 1 ] || echo "(noch keine Fuzz-Ziele)"
