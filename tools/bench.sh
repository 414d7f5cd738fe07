#!/usr/bin/env bash
# Runs every benchmark of the default build once, briefly, and fails when one of them stops
# with an error (the benchmark library itself still exits with success then):
#   tools/bench.sh [extra benchmark flags]
# CI runs it to see that every benchmark still works; for figures, run build/default/ninecell_bench
# with its default minimum time instead.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bench="$here/build/default/ninecell_bench"
if [ ! -x "$bench" ]; then
  echo "bench: $bench is missing; build the default preset first (tools/build.sh)" >&2
  exit 1
fi
out="$(mktemp)"
trap 'rm -f "$out"' EXIT
status=0
"$bench" --benchmark_min_time=0.01 "$@" 2>&1 | tee "$out" || status=$?
if [ "$status" -ne 0 ]; then
  echo "bench: the benchmarks ended with status $status" >&2
  exit 1
fi
if grep -q "ERROR OCCURRED" "$out"; then
  echo "bench: these benchmarks failed:" >&2
  grep "ERROR OCCURRED" "$out" >&2
  exit 1
fi
