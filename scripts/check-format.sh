#!/usr/bin/env bash
# Checks that every tracked C++ source and header is formatted as .clang-format says, without changing any:
# prints each difference and exits non-zero when there is one. scripts/check-format.sh [clang-format binary]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
format="${1:-${CLANG_FORMAT:-clang-format}}"
if ! command -v "$format" >/dev/null; then
  echo "check-format: $format is not installed" >&2
  exit 2
fi
cd "$root"
git ls-files -z -- '*.h' '*.hpp' '*.cpp' '*.cc' | xargs -0 -r -n 50 "$format" --dry-run --Werror
