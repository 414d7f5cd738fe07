#!/usr/bin/env bash
# Runs a command on an X server of its own (Xvfb, 1920x1080), so that the screen tests, which
# click and type through the window system, can run side by side without taking each other's
# pointer and keys. The server picks a free display number itself.
set -euo pipefail
number_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$number_file" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -f "$number_file"' EXIT
for _ in $(seq 200); do
  [ -s "$number_file" ] && break
  sleep 0.05
done
if [ ! -s "$number_file" ]; then
  echo "own-display: the X server did not start" >&2
  exit 1
fi
DISPLAY=":$(head -n 1 "$number_file")"
export DISPLAY
"$@"
