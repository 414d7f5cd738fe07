#!/usr/bin/env bash
# Configures and builds one preset (default unless named): tools/build.sh [preset]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
preset="${1:-default}"
"$here/tools/setup.sh"
cd "$here"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"
