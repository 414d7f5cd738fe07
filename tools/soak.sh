#!/usr/bin/env bash
# Soaks the game with the seeded random player for as long as asked, and prints its figures
# (runs, dungeons, runs that reached a third dungeon, wins, actions, continues, cancelled
# choices, seconds) and each failing run's seed; `tools/soak.sh --seed S --dungeons 1` replays
# the run of seed S. The test suite plays only a few dozen dungeons; this is for the long soaks.
#   tools/soak.sh [--dungeons N] [--seed N] [--preset default|asan|...]
set -euo pipefail
cd "$(dirname "$0")/.."
dungeons=10000
seed=1
preset=default
while [[ $# -gt 0 ]]; do
  case "$1" in
    --dungeons) dungeons="$2"; shift 2 ;;
    --seed) seed="$2"; shift 2 ;;
    --preset) preset="$2"; shift 2 ;;
    *) echo "usage: tools/soak.sh [--dungeons N] [--seed N] [--preset P]" >&2; exit 2 ;;
  esac
done
if ! [[ "$dungeons" =~ ^[0-9]+$ && "$seed" =~ ^-?[0-9]+$ ]]; then
  echo "--dungeons and --seed take whole numbers" >&2
  exit 2
fi
cmake --build "build/$preset" --target ninecell_dungeons_tests >/dev/null
NINECELL_SOAK_DUNGEONS="$dungeons" NINECELL_SOAK_SEED="$seed" \
  "build/$preset/ninecell_dungeons_tests" --gtest_filter='SoakTest.*' 2>&1 |
  grep -E '^soak:|^seed |FAILED|PASSED' || true
