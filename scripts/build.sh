#!/usr/bin/env bash
# Configures and builds Orvelle into build/ (or build-sanitize/ with --sanitize).
#   scripts/build.sh [--sanitize] [--game]   --game builds only the `orvelle` program (what ./play needs)
# The test and benchmark programs join the build when their libraries are installed (scripts/deps.sh test).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="${ORVELLE_BUILD_DIR:-$root/build}"; type=RelWithDebInfo; extra=(); targets=()
for arg in "$@"; do
  case "$arg" in
    --sanitize) dir="${ORVELLE_BUILD_DIR:-$root/build-sanitize}"; type=Debug; extra=(-DORVELLE_SANITIZE=ON) ;;
    --game) targets=(--target orvelle) ;;
    *) echo "usage: scripts/build.sh [--sanitize] [--game]" >&2; exit 2 ;;
  esac
done
gen=(); command -v ninja >/dev/null && gen=(-G Ninja)
launcher=(); command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
if [ ! -f "$dir/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$dir" "${gen[@]}" "${launcher[@]}" -DCMAKE_BUILD_TYPE=$type "${extra[@]}" >/dev/null
elif [ ${#targets[@]} -eq 0 ]; then
  # A full build looks again for the test libraries, which may have been installed since the first one.
  cmake -S "$root" -B "$dir" >/dev/null
fi
cmake --build "$dir" -j"${ORVELLE_JOBS:-$(nproc)}" "${targets[@]}"
