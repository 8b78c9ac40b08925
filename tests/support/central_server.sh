#!/usr/bin/env bash
# A throw-away PostgreSQL server on loopback for the tests of the location
# registration: "start INFO" makes a cluster in a temporary folder, starts
# it on a free port and writes "port user password folder" into the file
# INFO; "stop INFO" stops it and removes the folder. The server refuses to
# run as root, so under root it runs as the postgres system user.
set -euo pipefail

action=${1:?start or stop}
info=${2:?info file}
bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
[ -x "$bin/pg_ctl" ] || { echo "PostgreSQL server binaries not found" >&2; exit 1; }

as_owner() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}

case "$action" in
  start)
    folder=$(mktemp -d /tmp/orvane-central.XXXXXX)
    chmod 700 "$folder"
    [ "$(id -u)" -eq 0 ] && chown postgres "$folder"
    user=orvane_test
    password=$(od -An -N12 -tx1 /dev/urandom | tr -d ' \n')
    printf '%s\n' "$password" > "$folder/pwfile"
    [ "$(id -u)" -eq 0 ] && chown postgres "$folder/pwfile"
    as_owner "$bin/initdb" -D "$folder/data" -U "$user" --pwfile="$folder/pwfile" \
      -A scram-sha-256 -E UTF8 --no-sync >"$folder/initdb.log" 2>&1
    rm -f "$folder/pwfile"
    for _ in $(seq 1 20); do
      port=$((20000 + RANDOM % 40000))
      # Taken when something answers there already.
      if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then continue; fi
      if as_owner "$bin/pg_ctl" -D "$folder/data" -l "$folder/server.log" -w -t 60 \
           -o "-p $port -k $folder -c listen_addresses=127.0.0.1 -c fsync=off \
               -c synchronous_commit=off -c full_page_writes=off" start >/dev/null; then
        umask 077
        printf '%s %s %s %s\n' "$port" "$user" "$password" "$folder" > "$info"
        exit 0
      fi
    done
    cat "$folder/server.log" >&2 || true
    rm -rf "$folder"
    exit 1 ;;
  stop)
    [ -f "$info" ] || exit 0
    read -r _ _ _ folder < "$info"
    as_owner "$bin/pg_ctl" -D "$folder/data" -m immediate stop >/dev/null 2>&1 || true
    rm -rf "$folder" "$info" ;;
  *)
    echo "usage: $0 start|stop INFO" >&2; exit 2 ;;
esac
