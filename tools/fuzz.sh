#!/usr/bin/env bash
# Builds the game and the fuzz targets with clang (the clang preset) and runs each target for a
# while: tools/fuzz.sh [seconds each].
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
"$here/tools/setup.sh"
cd "$here"
shopt -s nullglob
sources=(fuzz/*.cpp)
if [ ${#sources[@]} -eq 0 ]; then
  echo "no fuzz targets"
  exit 0
fi
cmake --preset clang >/dev/null
cmake --build --preset clang -j "$(nproc)" --target fuzzers
for source in "${sources[@]}"; do
  name="$(basename "$source" .cpp)"
  corpus="build/clang/corpus-$name"
  mkdir -p "$corpus"
  seeds=()
  [ -d "fuzz/seeds/$name" ] && seeds=("fuzz/seeds/$name")
  # The JSON readers' depth check matters most on long texts: a deep nesting needs more than
  # libFuzzer's default 4 KB to reach the limits of the JSON library.
  options=()
  case "$name" in
  JsonDepthFuzz | PreferencesFuzz | ServerReplyFuzz) options=(-max_len=131072) ;;
  esac
  echo "fuzzing $name for $seconds s"
  "build/clang/$name" -max_total_time="$seconds" -rss_limit_mb=2048 -print_final_stats=1 \
    "${options[@]}" "$corpus" "${seeds[@]}" 2>&1 | tail -n 12
done
