#!/usr/bin/env bash
# Plays the screen tests in each language given (default: English and Japanese) on an X server
# of their own, keeps every screenshot they take and lays them out on one sheet per language:
#
#   tools/contact_sheet.sh [-o FOLDER] [LANGUAGE ...]    (en, ja, ko, zh, ru, pl, cs, de)
#
# The tests start from a new player's data, which takes its language from the locale set here.
# A failing test still leaves its pictures; the sheet shows what the player would have seen.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out="$root/build/contact-sheets"
if [ "${1:-}" = "-o" ]; then
  out=$2
  shift 2
fi
languages=("$@")
[ ${#languages[@]} -eq 0 ] && languages=(en ja)
tests="$root/build/default/ninecell_screens_tests"
if [ ! -x "$tests" ]; then
  echo "contact_sheet: build ninecell_screens_tests first" >&2
  exit 1
fi
# The tests that walk the screens a player meets, from the menu to the end of a run.
filter=${NINECELL_SHEET_FILTER:-'*'}
locale_of() {
  case $1 in
    en) echo en_US.UTF-8 ;; ja) echo ja_JP.UTF-8 ;; ko) echo ko_KR.UTF-8 ;;
    zh) echo zh_CN.UTF-8 ;; ru) echo ru_RU.UTF-8 ;; pl) echo pl_PL.UTF-8 ;;
    cs) echo cs_CZ.UTF-8 ;; de) echo de_DE.UTF-8 ;; *) return 1 ;;
  esac
}
status=0
for language in "${languages[@]}"; do
  if ! locale=$(locale_of "$language"); then
    echo "contact_sheet: unknown language $language" >&2
    status=1
    continue
  fi
  shots="$out/$language"
  rm -rf "$shots"
  mkdir -p "$shots"
  echo "contact_sheet: $language ($locale) into $shots"
  LC_ALL=$locale LANG=$locale SDL_AUDIODRIVER=dummy NINECELL_KEEP_SCREENSHOTS=$shots \
    "$root/tools/own-display.sh" "$tests" --gtest_filter="$filter" >"$shots.log" 2>&1 ||
    echo "contact_sheet: some tests failed in $language (see $shots.log)" >&2
  python3 "$root/tools/contact_sheet.py" "$out/sheet-$language.png" "$shots"/*.png || status=1
done
exit $status
