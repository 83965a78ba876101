#!/usr/bin/env bash
# The web part of ./test: builds the page and the engine's and game's tests for WebAssembly, runs those tests
# under node (ctest in build-web/game), then plays the page in Debian's headless Chromium against the
# desktop build's game server (build/server/orvelle-server, built by ./test before this) and compares its
# first picture with the desktop's offscreen picture of the same frame.
set -euo pipefail
. "$(dirname "$0")/env.sh"
export ORVELLE_JOBS="${ORVELLE_JOBS:-$(nproc)}"
jobs="$ORVELLE_JOBS"
native="${ORVELLE_BUILD_DIR:-$root/build}"
start=$(date +%s)
"$root/scripts/web/build.sh" --tests
echo "web: built in $(( $(date +%s) - start )) s" >&2
(cd "$web_build/game" && ctest --output-on-failure -j"$jobs" --timeout 600)

# The browser driver from npm, installed from our lock file into the build folder (no browser download).
driver="$web_build/browser-test"
mkdir -p "$driver"
if ! cmp -s "$root/web/test/package-lock.json" "$driver/package-lock.json" || [ ! -d "$driver/node_modules" ]; then
  cp "$root/web/test/package.json" "$root/web/test/package-lock.json" "$driver/"
  (cd "$driver" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --ignore-scripts >/dev/null)
fi

run="$web_build/page-test"
rm -rf "$run" && mkdir -p "$run"
pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; }
trap cleanup EXIT
"$native/server/orvelle-server" --port 0 --port-file "$run/server.port" --database "sqlite:$run/server.sqlite" \
  --store-key orvelle-dev-store-key --defs "$root/data/DefsFacade.json" >"$run/server.log" 2>&1 &
pids+=($!)
for _ in $(seq 1 100); do [ -s "$run/server.port" ] && break; sleep 0.1; done
[ -s "$run/server.port" ] || { echo "web: the game server did not start ($run/server.log)" >&2; exit 1; }
python3 "$root/scripts/web/serve.py" "$web_build/site" --port 0 --port-file "$run/web.port" \
  --server "http://127.0.0.1:$(cat "$run/server.port")" >"$run/serve.log" 2>&1 &
pids+=($!)
for _ in $(seq 1 100); do [ -s "$run/web.port" ] && break; sleep 0.1; done
[ -s "$run/web.port" ] || { echo "web: the page's server did not start" >&2; exit 1; }
# The desktop's offscreen picture of the same moment, a new player on its own server.
(cd "$run" && "$native/app/orvelle" --offscreen --data-dir "$run/desktop" --size 540x960 \
  --script "$root/web/test/first-step.txt" >"$run/desktop.log" 2>&1) || { echo "web: the desktop picture failed" >&2; exit 1; }
# The picture comparison needs the desktop build's shot_diff (built with the benchmarks).
compare=("$run/first-step.png" "$native/bench/render/shot_diff")
[ -x "$native/bench/render/shot_diff" ] || { echo "web: no shot_diff: the pictures are not compared" >&2; compare=(); }
NODE_PATH="$driver/node_modules" node "$root/web/test/page-test.js" "http://127.0.0.1:$(cat "$run/web.port")/" "$run" \
  "${compare[@]}"
