#!/usr/bin/env bash
# Installs the Debian packages Orvelle needs to build, play and test, when they are missing.
# Root: non-interactive apt-get. Otherwise: prints the exact command and fails.
set -euo pipefail
PACKAGES=(
  build-essential cmake ninja-build pkg-config clang git
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libfontconfig-dev fonts-dejavu-core
  libbox2d-dev nlohmann-json3-dev libcurl4-openssl-dev libcpp-httplib-dev libssl-dev
  libsqlite3-dev libpq-dev postgresql libnotify-dev libsimdjson-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libhttp-parser-dev haproxy
)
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
  echo "Install them with:" >&2
  echo "  sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
