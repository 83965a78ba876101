#!/usr/bin/env bash
# ./play --web [PORT]: builds the page (scripts/web/build.sh) and the game server, starts the server on
# 127.0.0.1 with its database in build-web/play, serves the page beside it (the page's calls to /server/ go to
# the server) and prints the address to open. Ctrl-C stops both.
set -euo pipefail
. "$(dirname "$0")/env.sh"
port="${1:-8800}"
"$root/scripts/deps.sh" web
echo "building the page (a first build takes several minutes)…" >&2
log="$web_build/play-build.log"
mkdir -p "$web_build"
if ! "$root/scripts/web/build.sh" >"$log" 2>&1; then
  echo "play: the page's build failed; the end of its log ($log):" >&2
  tail -n 25 "$log" >&2
  exit 1
fi
native="${ORVELLE_BUILD_DIR:-$root/build}"
if ! { (cd "$root" && cmake --preset ci ${ORVELLE_BUILD_DIR:+-B "$ORVELLE_BUILD_DIR"} >/dev/null) &&
       cmake --build "$native" -j"${ORVELLE_JOBS:-4}" --target orvelle-server; } >>"$log" 2>&1; then
  echo "play: the game server's build failed; the end of its log ($log):" >&2
  tail -n 25 "$log" >&2
  exit 1
fi
data="$web_build/play"
mkdir -p "$data"
rm -f "$data/server.port"
"$native/server/orvelle-server" --port 0 --port-file "$data/server.port" --database "sqlite:$data/server.sqlite" \
  --store-key orvelle-dev-store-key --defs "$root/data/DefsFacade.json" >"$data/server.log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
for _ in $(seq 1 100); do [ -s "$data/server.port" ] && break; sleep 0.1; done
[ -s "$data/server.port" ] || { echo "play: the game server did not start ($data/server.log)" >&2; exit 1; }
python3 "$root/scripts/web/serve.py" "$web_build/site" --port "$port" \
  --server "http://127.0.0.1:$(cat "$data/server.port")"
