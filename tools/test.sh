#!/usr/bin/env bash
# Builds the game and runs its tests: tools/test.sh [preset] (default, asan, tsan or clang). The
# tsan preset builds and runs only the programs whose code runs threads.
# Without a display, the tests run under a virtual X server so that the screen tests run too.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
preset="${1:-default}"
"$here/tools/build.sh" "$preset"
cd "$here"
# System libraries that SDL starts (D-Bus, X11, Mesa) leak on their own; LeakSanitizer must not
# blame our tests for them.
export LSAN_OPTIONS="suppressions=$here/tools/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
# The local HTTP servers of the online tests run on a library built without ThreadSanitizer.
export TSAN_OPTIONS="suppressions=$here/tools/tsan.supp${TSAN_OPTIONS:+:$TSAN_OPTIONS}"
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null 2>&1; then
  exec xvfb-run -a -s "-screen 0 1920x1080x24" ctest --preset "$preset"
fi
exec ctest --preset "$preset"
