#!/usr/bin/env bash
# Measures the page: its download (wasm, data and script, gzipped) and, in headless Chromium, the time to its
# first frame, to a new player's loaded farm, and the frames per second (bench/web/page-bench.js).
#   scripts/web/bench.sh [ROUNDS]
set -euo pipefail
. "$(dirname "$0")/env.sh"
"$root/scripts/web/build.sh"
driver="$web_build/browser-test"
if ! cmp -s "$root/web/test/package-lock.json" "$driver/package-lock.json" || [ ! -d "$driver/node_modules" ]; then
  mkdir -p "$driver" && cp "$root/web/test/package.json" "$root/web/test/package-lock.json" "$driver/"
  (cd "$driver" && npm ci --no-audit --no-fund --ignore-scripts >/dev/null)
fi
site="$web_build/site"
total=0
for f in orvelle.wasm orvelle.data orvelle.js; do
  n=$(gzip -9 -c "$site/$f" | wc -c); total=$((total + n))
  echo "$f: $(stat -c %s "$site/$f") bytes, $n gzipped"
done
echo "download: $total bytes gzipped"
run="$(mktemp -d)"
python3 "$root/scripts/web/serve.py" "$site" --port 0 --port-file "$run/port" >/dev/null 2>&1 &
serve=$!
trap 'kill "$serve" 2>/dev/null || true; rm -rf "$run"' EXIT
for _ in $(seq 1 100); do [ -s "$run/port" ] && break; sleep 0.1; done
NODE_PATH="$driver/node_modules" node "$root/bench/web/page-bench.js" "http://127.0.0.1:$(cat "$run/port")/" "${1:-3}"
