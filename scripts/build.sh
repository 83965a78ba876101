#!/usr/bin/env bash
# Configures and builds Orvelle with the ci preset into build/ (or the sanitize preset into build-sanitize/
# with --sanitize): warnings are errors and ORVELLE_ASSERT checks. ORVELLE_BUILD_DIR names another folder,
# ORVELLE_JOBS the number of compile jobs. Without ninja it falls back to the default generator.
#   scripts/build.sh [--sanitize] [--game]   --game builds only the `orvelle` program (what ./play needs)
# The test and benchmark programs join the build when their libraries are installed (scripts/deps.sh test).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
preset=ci; targets=()
for arg in "$@"; do
  case "$arg" in
    --sanitize) preset=sanitize ;;
    --game) targets=(--target orvelle) ;;
    *) echo "usage: scripts/build.sh [--sanitize] [--game]" >&2; exit 2 ;;
  esac
done
args=(--preset "$preset")
[ -n "${ORVELLE_BUILD_DIR:-}" ] && args+=(-B "$ORVELLE_BUILD_DIR")
command -v ninja >/dev/null || args+=(-G "Unix Makefiles")
dir="${ORVELLE_BUILD_DIR:-$root/build}"; [ "$preset" = sanitize ] && dir="${ORVELLE_BUILD_DIR:-$root/build-sanitize}"
# Configuring each time also finds test libraries installed since the first build.
(cd "$root" && cmake "${args[@]}" >/dev/null)
cmake --build "$dir" -j"${ORVELLE_JOBS:-$(nproc)}" "${targets[@]}"
