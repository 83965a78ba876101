#!/usr/bin/env bash
# Builds the game for the browser: the libraries once (build-libs.sh), then the web preset into
# build-web/game, and the page with its files into build-web/site (index.html, orvelle.js, orvelle.wasm,
# orvelle.data). ORVELLE_JOBS sets the compile jobs (4 by default).
#   scripts/web/build.sh [--tests]   --tests also builds the engine and game tests for node
set -euo pipefail
. "$(dirname "$0")/env.sh"
jobs="${ORVELLE_JOBS:-4}"
tests=OFF; targets=(--target orvelle)
[ "${1:-}" = "--tests" ] && { tests=ON; targets=(); }
"$root/scripts/web/build-libs.sh" --jobs "$jobs"
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
(cd "$root" && cmake --preset web -DORVELLE_BUILD_TESTS="$tests" "${launcher[@]}" >/dev/null)
cmake --build "$web_build/game" -j"$jobs" "${targets[@]}"
site="$web_build/site"
mkdir -p "$site"
for f in orvelle.js orvelle.wasm orvelle.data; do cp "$web_build/game/app/$f" "$site/$f"; done
cp "$root/web/index.html" "$site/index.html"
gz() { gzip -9 -c "$1" | wc -c; }
echo "web: the page is in $site; gzipped: wasm $(gz "$site/orvelle.wasm"), data $(gz "$site/orvelle.data"), js $(gz "$site/orvelle.js") bytes" >&2
