#!/usr/bin/env bash
# Builds the game (its own target only, not the tests) and starts it in a window. Extra
# arguments go to the game (see --help).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/tools/setup.sh"
cd "$here"
cmake --preset default >/dev/null
cmake --build --preset default --target ninecell -j "$(nproc)"
exec "$here/build/default/ninecell" "$@"
