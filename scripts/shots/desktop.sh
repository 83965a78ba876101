#!/usr/bin/env bash
# Pictures of a returning player's farm in a real window (under a virtual X display) and offscreen, at a
# phone's, a tall phone's and a landscape monitor's shape, top and bottom of the field:
#   scripts/shots/desktop.sh [BUILD_DIR] [OUT_DIR]
# Needs xvfb (scripts/deps.sh test installs it). Writes OUT_DIR/{window,offscreen}-WxH-{top,bottom}.png.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$root/build}"; out="${2:-/tmp/orvelle-desktop-shots}"
command -v Xvfb >/dev/null || { echo "desktop.sh: Xvfb is missing (scripts/deps.sh test)" >&2; exit 1; }
mkdir -p "$out"
seed="$(mktemp -d)"
trap 'rm -rf "$seed"; [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true' EXIT
python3 "$root/scripts/demo/seed.py" --build "$build" --data-dir "$seed/player" >/dev/null
display=":$((90 + RANDOM % 100))"
Xvfb "$display" -screen 0 3840x2400x24 >/dev/null 2>&1 &
xvfb=$!
sleep 1
for size in 540x960 1080x2340 1280x720; do
  for mode in window offscreen; do
    data="$seed/$mode-$size"; rm -rf "$data"; cp -r "$seed/player" "$data"
    script="$seed/$mode-$size.txt"
    sed "s|SHOTS/\([a-z]*\).png|$out/$mode-$size-\1.png|" "$root/scripts/shots/desktop.txt" > "$script"
    flags=(--size "$size" --script "$script" --data-dir "$data")
    [ "$mode" = offscreen ] && flags+=(--offscreen)
    DISPLAY="$display" timeout 120 "$build/app/orvelle" "${flags[@]}" >/dev/null 2>&1
    echo "$out/$mode-$size-{top,bottom}.png"
  done
done
