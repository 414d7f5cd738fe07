#!/usr/bin/env bash
# Measures the game at rest, started in its window as a player starts it: waits for the main
# menu, then prints the CPU the whole process used over ten seconds at the idle menu and over ten
# seconds in an idle dungeon (a new player's first one, begun with the menu's confirm key), and
# the resident memory at each. Then it starts the game again with the developer shortcuts on,
# marks the tutorial done, begins a run (the first hero), opens the shop in its first dungeon,
# wins the dungeon and prints the resident memory in the shop and on the screen after the
# dungeon, once what the closed screens used has had time to go. Without a display it runs under
# a virtual X server of its own.
#   tools/measure.sh [game binary]      (default: build/default/ninecell, built when missing)
# A share of 100 % is one core busy all the time; the software renderers' threads count too.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
game="${1:-$here/build/default/ninecell}"
seconds=10
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$@"
fi
if [ ! -x "$game" ]; then
  (cd "$here" && cmake --preset default >/dev/null &&
    cmake --build build/default --target ninecell -j "$(nproc)")
fi
for tool in xdotool; do
  command -v "$tool" >/dev/null || { echo "measure: $tool is needed (tools/setup.sh installs it)" >&2; exit 1; }
done

work="$(mktemp -d)"
pid=""
cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# Waits up to a limit in seconds for a line of the game's log; false when it never came.
await_log() {
  local pattern="$1" limit="$2" waited=0
  until grep -q "$pattern" "$work/log"; do
    if ! kill -0 "$pid" 2>/dev/null || [ "$waited" -ge $((limit * 10)) ]; then
      return 1
    fi
    sleep 0.1
    waited=$((waited + 1))
  done
}

# CPU time in clock ticks, user and system: of every thread of the process, or of one thread.
ticks() {
  # The command name in brackets may hold spaces: the fields are counted after it.
  local stat
  stat="$(cat "${1:-/proc/$pid}/stat")"
  stat="${stat##*) }"
  # shellcheck disable=SC2086
  set -- $stat
  echo $(( ${12} + ${13} ))
}

resident_mb() {
  awk '/^VmRSS:/ { printf "%d", $2 / 1024 }' "/proc/$pid/status"
}

# Prints the share of a core over the measuring time, the game's own main thread apart from the
# rest (the graphics driver's and the sound's threads), and the resident memory after it.
measure() {
  local what="$1" start end main_start main_end hz
  hz="$(getconf CLK_TCK)"
  start="$(ticks)"
  main_start="$(ticks "/proc/$pid/task/$pid")"
  sleep "$seconds"
  end="$(ticks)"
  main_end="$(ticks "/proc/$pid/task/$pid")"
  awk -v what="$what" -v t=$((end - start)) -v m=$((main_end - main_start)) -v hz="$hz" \
    -v s="$seconds" -v mb="$(resident_mb)" \
    'BEGIN { printf "%-13s CPU %5.1f %% of a core over %d s (main thread %5.1f %%), resident %d MB\n",
             what, 100 * t / hz / s, s, 100 * m / hz / s, mb }'
}

mkdir -p "$work/config/ninecell"
"$game" --data-dir "$work/data" >"$work/log" 2>&1 &
pid=$!
if ! await_log "Main menu ready" 120; then
  echo "measure: the main menu never showed; the game's log:" >&2
  cat "$work/log" >&2
  exit 1
fi
# The menu's entrance animations and the first sounds settle.
sleep 5
measure "idle menu"

window="$(timeout 10 xdotool search --sync --pid "$pid" --name '^Ninecell$' | head -1)"
# Keys go to the window in front; a bare X server has no window manager to bring it there.
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || xdotool windowfocus "$window" || true
# A new player's start begins the first dungeon, which then waits on its first tip; the game
# logs the dungeon's start.
xdotool key --window "$window" Return
if ! await_log "level_start" 60; then
  echo "measure: the dungeon never began; the game's log:" >&2
  tail -n 40 "$work/log" >&2
  exit 1
fi
sleep 5
measure "idle dungeon"

# The journey through a dungeon and a shop, in a game of its own whose preferences turn the
# developer shortcuts on (they change nothing the measures above see).
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
echo '{"developer-tools": 1}' >"$work/config/ninecell/preferences.json"
: >"$work/log"
XDG_CONFIG_HOME="$work/config" "$game" --data-dir "$work/journey" >"$work/log" 2>&1 &
pid=$!
if ! await_log "Main menu ready" 120; then
  echo "measure: the main menu never showed again; the game's log:" >&2
  tail -n 40 "$work/log" >&2
  exit 1
fi
sleep 2
window="$(timeout 10 xdotool search --sync --pid "$pid" --name '^Ninecell$' | head -1)"
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || xdotool windowfocus "$window" || true
# Positions in the window at its default 1280 x 720: the first hero's card, then the OK button
# of the hero's page (the victory's OK button sits at the same place).
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
press() { xdotool key --window "$window" "$@"; }
# Ten presses of the backquote unlock the shortcuts; L marks the tutorial done.
for _ in $(seq 10); do press grave; done
press l
await_log "tutoria(l) complete" 10 || { echo "measure: the shortcuts did not answer" >&2; exit 1; }
press Return
tries=0
until grep -q "starting run with hero" "$work/log"; do
  [ "$tries" -lt 10 ] || { echo "measure: the run never started" >&2; tail -n 20 "$work/log" >&2; exit 1; }
  sleep 2
  click 505 195
  sleep 2
  click 873 652
  tries=$((tries + 1))
done
# The map shows the first dungeon and waits for its OK.
tries=0
until grep -q "level_start" "$work/log"; do
  [ "$tries" -lt 30 ] || { echo "measure: the dungeon never began" >&2; tail -n 20 "$work/log" >&2; exit 1; }
  sleep 2
  press Return
  tries=$((tries + 1))
done
sleep 5
press p
await_log "Showing sho(p)" 10 || { echo "measure: the shop never opened" >&2; exit 1; }
sleep 5
echo "in a shop     resident $(resident_mb) MB"
press w
await_log "winning current dungeon" 10 || { echo "measure: the dungeon was not won" >&2; exit 1; }
sleep 5
click 873 652
# The renderer lets go of a closed screen's art ten seconds after it was last on show.
sleep 15
echo "after a dungeon and a shop: resident $(resident_mb) MB"
