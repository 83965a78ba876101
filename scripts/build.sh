#!/usr/bin/env bash
# Configures and builds Orvelle into build/ (or build-sanitize/ with --sanitize).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="${ORVELLE_BUILD_DIR:-$root/build}"; type=RelWithDebInfo; extra=()
if [ "${1:-}" = "--sanitize" ]; then dir="${ORVELLE_BUILD_DIR:-$root/build-sanitize}"; type=Debug; extra=(-DORVELLE_SANITIZE=ON); fi
gen=(); command -v ninja >/dev/null && gen=(-G Ninja)
if [ ! -f "$dir/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$dir" "${gen[@]}" -DCMAKE_BUILD_TYPE=$type "${extra[@]}" >/dev/null
fi
cmake --build "$dir" -j"$(nproc)"
