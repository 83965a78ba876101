#!/usr/bin/env bash
# Restores a dump made by backup-postgres.sh into an empty database (create it first, e.g.
# "createdb -O orvelle orvelle_restored"). Point the servers at it, or rename it over the old one while they
# are stopped. Restoring over a live database is refused: stop the servers first.
#   scripts/ops/restore-postgres.sh FILE DATABASE_URL
set -euo pipefail
if [ $# -ne 2 ]; then
  echo "usage: $0 FILE DATABASE_URL" >&2
  exit 2
fi
file="$1"
url="$2"
find_bin() { command -v "$1" || ls /usr/lib/postgresql/*/bin/"$1" 2>/dev/null | sort -V | tail -1; }
pg_restore_bin="$(find_bin pg_restore)"
psql_bin="$(find_bin psql)"
[ -n "$pg_restore_bin" ] && [ -n "$psql_bin" ] || { echo "restore-postgres: pg_restore or psql not found" >&2; exit 1; }
tables="$("$psql_bin" "$url" -XAtc "SELECT count(*) FROM information_schema.tables WHERE table_name = 'players'")"
if [ "$tables" != "0" ]; then
  echo "restore-postgres: the target database already holds players; restore into an empty one" >&2
  exit 1
fi
"$pg_restore_bin" --no-owner --exit-on-error --single-transaction --dbname="$url" "$file"
echo "restored $file; players: $("$psql_bin" "$url" -XAtc 'SELECT count(*) FROM players')"
