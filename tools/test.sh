#!/usr/bin/env bash
# Builds the game and runs every test: tools/test.sh [preset] (default, asan, tsan or clang).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
preset="${1:-default}"
"$here/tools/build.sh" "$preset"
cd "$here"
ctest --preset "$preset"
