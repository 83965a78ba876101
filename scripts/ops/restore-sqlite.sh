#!/usr/bin/env bash
# Puts a copy made by "orvelle-server backup --to FILE" back in place of the server's database. Stop the
# server first (systemctl stop orvelle-server); the current file and its journal are set aside, never deleted.
#   scripts/ops/restore-sqlite.sh BACKUP_FILE DATABASE_FILE
set -euo pipefail
if [ $# -ne 2 ]; then
  echo "usage: $0 BACKUP_FILE DATABASE_FILE" >&2
  exit 2
fi
backup="$1"
database="$2"
if command -v fuser >/dev/null && fuser "$database" >/dev/null 2>&1; then
  echo "restore-sqlite: $database is open (is the server running?)" >&2
  exit 1
fi
stamp="$(date -u +%Y%m%dT%H%M%SZ)"
for suffix in "" -wal -shm; do
  if [ -e "$database$suffix" ]; then
    mv "$database$suffix" "$database$suffix.before-restore-$stamp"
  fi
done
umask 077
cp "$backup" "$database.tmp"
sync "$database.tmp" 2>/dev/null || sync
mv "$database.tmp" "$database"
echo "restored $backup to $database (the previous file is $database.before-restore-$stamp)"
