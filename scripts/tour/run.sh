#!/usr/bin/env bash
# Plays one tour of the game by script: a brand-new player's first tutorial (straight through, closed in the
# middle, skipped), or a returning player's farm (seed.py of the field demo prepares one) through the field's
# windows, the heads-up display and the shop, or a chapter's tasks and the daily award. A tour is one or more
# runs of the game on the same data folder, each run a few of this folder's script pieces played in a row;
# a later run reads back what the earlier one left on the game's own server.
#   scripts/tour/run.sh [--build DIR] [--lang en|ru] [--size WxH] [--keep DIR] TOUR
# TOUR is one of: tutorial tutorial-restart tutorial-skip field-windows hud-shop progress diamond-pack.
# The language is the player's locale (LANG); a piece named NAME.LANG.txt is played in place of NAME.txt
# when it exists. No display is needed. Exit status 0 when every run played to its end.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="$root/build"; lang=en; size=540x960; keep=""
while [ $# -gt 1 ]; do
  case "$1" in
    --build) build="$2"; shift 2 ;;
    --lang) lang="$2"; shift 2 ;;
    --size) size="$2"; shift 2 ;;
    --keep) keep="$2"; shift 2 ;;
    *) echo "run.sh: unknown option $1" >&2; exit 2 ;;
  esac
done
[ $# = 1 ] || { echo "usage: run.sh [--build DIR] [--lang en|ru] [--size WxH] [--keep DIR] TOUR" >&2; exit 2; }
tour="$1"
case "$lang" in en) locale=en_US.UTF-8 ;; ru) locale=ru_RU.UTF-8 ;; *) echo "run.sh: --lang en or ru" >&2; exit 2 ;; esac

# Each tour: whether the player is new or returning, then its runs, a run's pieces joined by '+'.
case "$tour" in
  tutorial) player=new; runs=(tutorial-words+tutorial-start+tutorial-finish+playable) ;;
  tutorial-restart) player=new; runs=(tutorial-start+tutorial-close tutorial-finish+playable tutorial-over) ;;
  tutorial-skip) player=new; runs=(tutorial-start+tutorial-skip+playable-skipped tutorial-over) ;;
  field-windows) player=returning; runs=(field-windows field-windows-after) ;;
  hud-shop) player=returning; runs=(hud-shop hud-shop-after) ;;
  progress) player=returning; runs=(progress) ;;
  diamond-pack) player=returning; runs=(diamond-pack diamond-pack-after) ;;
  *) echo "run.sh: unknown tour $tour" >&2; exit 2 ;;
esac

for program in app/orvelle server/orvelle-server; do
  [ -x "$build/$program" ] || { echo "run.sh: $build/$program is missing: build first (scripts/build.sh)" >&2; exit 1; }
done
# The embedded server writes every save durably; on a memory file system its answers come within a frame or
# two, so the scripts' touches meet the animals where the farm put them.
base=/dev/shm; [ -d "$base" ] && [ -w "$base" ] || base="${TMPDIR:-/tmp}"
work="$(mktemp -d "$base/orvelle-tour.XXXXXX")"
trap 'rm -rf "$work"' EXIT

piece() {
  local file="$here/$1.$lang.txt"
  [ -f "$file" ] || file="$here/$1.txt"
  [ -f "$file" ] || { echo "run.sh: no script piece $1" >&2; exit 2; }
  cat "$file"
}

play() {
  local data="$1" n=0
  for run in "${runs[@]}"; do
    n=$((n + 1))
    local script="$work/run-$n.txt"
    : > "$script"
    IFS=+ read -ra pieces <<< "$run"
    for p in "${pieces[@]}"; do piece "$p" >> "$script"; done
    echo "quit" >> "$script"
    echo "run.sh: $tour, run $n of ${#runs[@]}: ${pieces[*]}"
    local status=0
    LANG="$locale" LC_ALL="$locale" LC_MESSAGES="$locale" \
      "$build/app/orvelle" --offscreen --data-dir "$data" --size "$size" --script "$script" \
      --script-log "$work/run-$n.jsonl" || status=$?
    [ "$status" = 0 ] || { echo "run.sh: $tour, run $n stopped with status $status"; return "$status"; }
  done
}

# A touch can still miss an animal that walks off under a finger on a very busy machine; such a tour is
# played once more from the start, on a new folder.
for attempt in 1 2; do
  data="$work/data-$attempt"
  if [ "$player" = returning ]; then
    python3 "$root/scripts/demo/seed.py" --build "$build" --data-dir "$data" --active-farm sheep --tasks-open >/dev/null
  fi
  status=0
  play "$data" || status=$?
  if [ -n "$keep" ]; then rm -rf "$keep"; cp -r "$work" "$keep"; fi
  [ "$status" = 0 ] && { echo "run.sh: $tour played to its end"; exit 0; }
  [ "$status" = 3 ] || exit "$status"
done
echo "run.sh: $tour failed twice" >&2
exit 1
