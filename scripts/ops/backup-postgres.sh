#!/usr/bin/env bash
# Backs up the game server's PostgreSQL database while it serves: pg_dump takes one consistent snapshot
# (a repeatable-read transaction), so saves go on meanwhile. The dump is written beside FILE, then renamed.
#   scripts/ops/backup-postgres.sh DATABASE_URL FILE
# The URL may name its password; better, leave it out and keep it in ~/.pgpass (mode 0600).
set -euo pipefail
if [ $# -ne 2 ]; then
  echo "usage: $0 DATABASE_URL FILE" >&2
  exit 2
fi
url="$1"
file="$2"
pg_dump_bin="$(command -v pg_dump || ls /usr/lib/postgresql/*/bin/pg_dump 2>/dev/null | sort -V | tail -1)"
[ -n "$pg_dump_bin" ] || { echo "backup-postgres: pg_dump not found (apt-get install postgresql-client)" >&2; exit 1; }
umask 077
"$pg_dump_bin" --format=custom --no-owner --dbname="$url" --file="$file.tmp"
sync "$file.tmp" 2>/dev/null || sync
mv -f "$file.tmp" "$file"
echo "backed up to $file ($(stat -c %s "$file") bytes)"
