#!/usr/bin/env bash
# The field demo: prepares a returning player for each farm (seed.py), plays that farm's script in the
# game offscreen and leaves the screenshots in OUT (default docs/field/shots). The scripts touch objects by
# their names and check the farms' state themselves (expect-state lines): a run fails when a line fails.
#   scripts/demo/run.sh [--build DIR] [--out DIR] [--size WxH]
# No display is needed. The game's data folders are made under /dev/shm when it exists: the embedded
# server writes every save durably, and on a memory file system its answers come within a frame or two,
# so the scripts' touches meet the animals where the prepared farms put them.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$root/build"; out="$root/docs/field/shots"; size=720x1280
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build="$2"; shift 2 ;;
    --out) out="$2"; shift 2 ;;
    --size) size="$2"; shift 2 ;;
    *) echo "run.sh: unknown option $1" >&2; exit 2 ;;
  esac
done
for program in app/orvelle server/orvelle-server; do
  [ -x "$build/$program" ] || { echo "run.sh: $build/$program is missing: build first (scripts/build.sh)" >&2; exit 1; }
done
base=/dev/shm; [ -d "$base" ] && [ -w "$base" ] || base="${TMPDIR:-/tmp}"
work="$(mktemp -d "$base/orvelle-demo.XXXXXX")"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# A script waits for its farm to come up; on a very busy machine an animal may still walk off under a
# finger, and such a run is played again. The saved farm is checked as well.
failed=0
for farm in ${farms:-sheep chicken cow}; do
  ok=0
  for attempt in 1 2 3; do
    data="$work/$farm-$attempt"
    python3 "$root/scripts/demo/seed.py" --build "$build" --data-dir "$data" --active-farm "$farm"
    sed "s|SHOTS|$work/shots-$farm|g" "$root/scripts/demo/$farm.txt" > "$work/$farm.txt"
    rm -rf "$work/shots-$farm"; mkdir -p "$work/shots-$farm"
    echo "run.sh: playing the $farm farm's script (attempt $attempt)"
    status=0
    "$build/app/orvelle" --data-dir "$data" --size "$size" --script "$work/$farm.txt" || status=$?
    [ "$status" = 0 ] || [ "$status" = 3 ] || { echo "run.sh: the game stopped with status $status" >&2; exit 1; }
    [ "$status" = 0 ] || continue
    # A picture taken before the farm came up is black (and tiny as a PNG).
    dark=$(find "$work/shots-$farm" -name '*.png' -size -20k | head -1)
    [ -z "$dark" ] || echo "run.sh: $(basename "$dark") was taken before the farm came up"
    if [ -z "$dark" ] && python3 "$root/scripts/demo/seed.py" --build "$build" --data-dir "$data" --active-farm "$farm" --check; then
      ok=1; cp "$work/shots-$farm"/*.png "$out"/; break
    fi
  done
  [ "$ok" = 1 ] || { echo "run.sh: the $farm farm's script missed three times" >&2; failed=1; }
done
echo "run.sh: screenshots in $out"
exit "$failed"
