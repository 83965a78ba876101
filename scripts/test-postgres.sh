#!/usr/bin/env bash
# Sourced by ./test: starts a throwaway PostgreSQL 15 cluster in a temporary folder for the test run, exports
# ORVELLE_TEST_PG_URL and defines test_postgres_stop. When PostgreSQL cannot start it says why and leaves
# ORVELLE_TEST_PG_URL unset: the PostgreSQL tests then skip, except under CI=true, where they fail.
# Runs the cluster as the user postgres (via runuser) when started as root, as the current user otherwise.
# Can also be run on its own: `scripts/test-postgres.sh` starts a cluster, prints the URL and waits for Enter.

_orvelle_pg_dir=""
_orvelle_pg_bin=""
_orvelle_pg_runas=()

_orvelle_pg_free_port() {
  python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1]); s.close()' \
    2>/dev/null || echo $((20000 + RANDOM % 20000))
}

_orvelle_pg_start() {
  local bin=""
  for candidate in /usr/lib/postgresql/15/bin "$(pg_config --bindir 2>/dev/null || true)"; do
    if [ -n "$candidate" ] && [ -x "$candidate/initdb" ] && [ -x "$candidate/pg_ctl" ]; then
      bin="$candidate"
      break
    fi
  done
  if [ -z "$bin" ]; then
    echo "test-postgres: PostgreSQL server programs not found (Debian package postgresql)"
    return 1
  fi
  _orvelle_pg_bin="$bin"
  _orvelle_pg_runas=()
  if [ "$(id -u)" -eq 0 ]; then
    if ! id postgres >/dev/null 2>&1 || ! command -v runuser >/dev/null 2>&1; then
      echo "test-postgres: running as root but there is no user postgres (or no runuser) to run the cluster"
      return 1
    fi
    _orvelle_pg_runas=(runuser -u postgres --)
  fi
  local dir
  dir="$(mktemp -d "${TMPDIR:-/tmp}/orvelle-pg.XXXXXX")" || { echo "test-postgres: cannot make a temp folder"; return 1; }
  _orvelle_pg_dir="$dir"
  [ "$(id -u)" -eq 0 ] && chown postgres "$dir"
  local password
  password="$(head -c 16 /dev/urandom | od -An -tx1 | tr -d ' \n')"
  printf '%s\n' "$password" >"$dir/pwfile"
  [ "$(id -u)" -eq 0 ] && chown postgres "$dir/pwfile"
  if ! "${_orvelle_pg_runas[@]}" timeout 120 "$bin/initdb" -D "$dir/data" -U orvelle --pwfile="$dir/pwfile" \
      --auth=scram-sha-256 -E UTF8 --locale=C.UTF-8 >"$dir/initdb.log" 2>&1; then
    echo "test-postgres: initdb failed:"; tail -n 5 "$dir/initdb.log"
    return 1
  fi
  rm -f "$dir/pwfile"
  local port attempt
  for attempt in 1 2 3; do
    port="$(_orvelle_pg_free_port)"
    if "${_orvelle_pg_runas[@]}" timeout 60 "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 30 \
        -o "-p $port -k $dir -c listen_addresses=127.0.0.1 -c max_connections=300 -c fsync=on -c synchronous_commit=on" \
        start >"$dir/pg_ctl.log" 2>&1; then
      break
    fi
    port=""
  done
  if [ -z "$port" ]; then
    echo "test-postgres: the server did not start:"; tail -n 5 "$dir/server.log" 2>/dev/null
    return 1
  fi
  local i
  for i in $(seq 1 60); do
    if "$bin/pg_isready" -q -h 127.0.0.1 -p "$port" >/dev/null 2>&1; then
      export ORVELLE_TEST_PG_URL="postgresql://orvelle:${password}@127.0.0.1:${port}/postgres"
      echo "test-postgres: PostgreSQL ready on 127.0.0.1:$port (cluster in $dir)"
      return 0
    fi
    sleep 0.5
  done
  echo "test-postgres: the server did not become ready in 30 s"
  return 1
}

test_postgres_stop() {
  if [ -n "$_orvelle_pg_dir" ] && [ -d "$_orvelle_pg_dir/data" ]; then
    "${_orvelle_pg_runas[@]}" "$_orvelle_pg_bin/pg_ctl" -D "$_orvelle_pg_dir/data" -m fast -w -t 30 stop \
      >/dev/null 2>&1 || true
  fi
  [ -n "$_orvelle_pg_dir" ] && rm -rf "$_orvelle_pg_dir"
  _orvelle_pg_dir=""
  unset ORVELLE_TEST_PG_URL
  return 0
}

unset ORVELLE_TEST_PG_URL
if ! _orvelle_pg_start; then
  echo "test-postgres: PostgreSQL tests will be skipped (they fail when CI=true)"
  test_postgres_stop
fi

# Run directly rather than sourced: keep the cluster until Enter.
if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  trap test_postgres_stop EXIT
  [ -n "${ORVELLE_TEST_PG_URL:-}" ] && echo "ORVELLE_TEST_PG_URL=$ORVELLE_TEST_PG_URL"
  read -r -p "Enter stops the cluster. " _
fi
