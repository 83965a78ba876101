#!/usr/bin/env bash
# Configures and builds Orvelle with the ci preset into build/ (or the sanitize preset into build-sanitize/
# with --sanitize): warnings are errors and ORVELLE_ASSERT checks. ORVELLE_BUILD_DIR names another folder.
# Without ninja it falls back to the default generator.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
preset=ci; [ "${1:-}" = "--sanitize" ] && preset=sanitize
args=(--preset "$preset")
[ -n "${ORVELLE_BUILD_DIR:-}" ] && args+=(-B "$ORVELLE_BUILD_DIR")
command -v ninja >/dev/null || args+=(-G "Unix Makefiles")
dir="${ORVELLE_BUILD_DIR:-$root/build}"; [ "$preset" = sanitize ] && dir="${ORVELLE_BUILD_DIR:-$root/build-sanitize}"
(cd "$root" && cmake "${args[@]}" >/dev/null)
cmake --build "$dir" -j"$(nproc)"
