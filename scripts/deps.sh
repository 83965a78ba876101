#!/usr/bin/env bash
# Installs the Debian packages Orvelle needs, when they are missing.
#   scripts/deps.sh play   what building and playing the game needs (./play)
#   scripts/deps.sh test   that plus the test, benchmark and tool packages (./test)
#   scripts/deps.sh web    the browser build (./play --web) and its tests in a headless browser
# Root: non-interactive apt-get. Otherwise: prints the exact command to run as root and fails.
set -euo pipefail
set_name="${1:-test}"
PLAY=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libfontconfig-dev fonts-dejavu-core
  libbox2d-dev nlohmann-json3-dev libcurl4-openssl-dev libcpp-httplib-dev libssl-dev
  libsqlite3-dev libpq-dev libnotify-dev libsimdjson-dev libhttp-parser-dev
)
# The server tests start their own PostgreSQL (and a balancer); windowed screenshot checks run under a virtual
# display; the format check needs clang-format; the bot's chapter plot needs matplotlib.
TEST=(
  git clang python3 python3-matplotlib postgresql xvfb xauth
  libgtest-dev libgmock-dev libbenchmark-dev
  clang-format haproxy
)
# The browser build: the compiler, Debian's library sources (dpkg-dev unpacks them, SQLite's tools need tcl) and
# the browser for its tests.
WEB=(emscripten dpkg-dev tcl chromium)
command -v npm >/dev/null || WEB+=(npm)
case "$set_name" in
  play) PACKAGES=("${PLAY[@]}") ;;
  test) PACKAGES=("${PLAY[@]}" "${TEST[@]}" "${WEB[@]}") ;;
  web) PACKAGES=("${PLAY[@]}" "${WEB[@]}") ;;
  *) echo "usage: scripts/deps.sh play|test|web" >&2; exit 2 ;;
esac
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "Orvelle needs these Debian packages: ${missing[*]}" >&2
  echo "Install them as root, then run this again:" >&2
  echo "  su -c 'apt-get update && apt-get install -y ${missing[*]}'" >&2
  exit 1
fi
