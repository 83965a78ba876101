#!/usr/bin/env bash
# ./play --web [PORT]: builds the page (scripts/web/build.sh), serves it on 127.0.0.1 (port 8800 unless
# told) and prints the address to open; the game's own server runs in the page. Ctrl-C stops it.
# With ORVELLE_WEB_SERVER=http://127.0.0.1:PORT the page's address with ?server=/server plays against that
# game server instead, through the page's own origin.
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
exec python3 "$root/scripts/web/serve.py" "$web_build/site" --port "$port" --server "${ORVELLE_WEB_SERVER:-}"
