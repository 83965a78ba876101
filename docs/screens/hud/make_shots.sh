#!/usr/bin/env bash
# Pictures of the heads-up display on each farm of a returning player (scripts/demo/seed.py prepares one)
# and of the shop's four tabs, in English and in Russian, at 540 x 960. No display is needed.
#   docs/screens/hud/make_shots.sh [--build DIR] [--out DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/../../.." && pwd)"
build="$root/build"; out="$root/docs/screens/hud"
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build="$2"; shift 2 ;;
    --out) out="$2"; shift 2 ;;
    *) echo "make_shots.sh: unknown option $1" >&2; exit 2 ;;
  esac
done
work="$(mktemp -d "${TMPDIR:-/tmp}/orvelle-hud.XXXXXX")"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# Points in the 720 x 1280 reference: the shop button, then the four tabs of the shop.
shop_script() {
  cat <<SCRIPT
wait 4
screenshot $1-hud.png
press 624 1184
wait 0.6
press 126 295
wait 0.4
screenshot $1-shop-diamond.png
press 282 295
wait 0.4
screenshot $1-shop-money.png
press 438 295
wait 0.4
screenshot $1-shop-animal.png
press 594 295
wait 0.4
screenshot $1-shop-boost.png
quit
SCRIPT
}

for farm in sheep chicken cow; do
  for lang in en ru; do
    # Both languages on the sheep farm; the chicken farm in English, the cow farm in Russian.
    case "$farm-$lang" in chicken-ru|cow-en) continue ;; esac
    data="$work/$farm-$lang"
    python3 "$root/scripts/demo/seed.py" --build "$build" --data-dir "$data" --active-farm "$farm" > /dev/null
    shop_script "$work/$farm-$lang" > "$work/$farm-$lang.txt"
    LANG="$lang" LC_ALL= LC_MESSAGES= "$build/app/orvelle" --data-dir "$data" --size 540x960 --script "$work/$farm-$lang.txt" > /dev/null
  done
done
# A few of them are kept: each farm's bars, and the shop's tabs in both languages.
cp "$work/sheep-en-hud.png" "$out/sheep-hud-en.png"
cp "$work/chicken-en-hud.png" "$out/chicken-hud-en.png"
cp "$work/cow-ru-hud.png" "$out/cow-hud-ru.png"
cp "$work/sheep-en-shop-diamond.png" "$out/shop-diamond-en.png"
cp "$work/sheep-ru-shop-money.png" "$out/shop-money-ru.png"
cp "$work/sheep-en-shop-animal.png" "$out/shop-animal-en.png"
cp "$work/sheep-ru-shop-boost.png" "$out/shop-boost-ru.png"
echo "make_shots.sh: pictures in $out"
