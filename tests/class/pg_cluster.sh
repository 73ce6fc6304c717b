#!/usr/bin/env bash
# A private PostgreSQL cluster for the tests, in a folder of its own:
#   pg_cluster.sh start DIR   initdb in DIR/data, the server listening only on a Unix socket
#                             in DIR (no TCP port), the superuser "postgres", trust for all
#   pg_cluster.sh stop DIR    stops it and removes DIR
#   pg_cluster.sh down DIR    stops the server at once, as a crash would, keeping its data
#   pg_cluster.sh up DIR      starts the server of DIR again
# The server refuses to run as root: as root, the cluster belongs to nobody.
set -euo pipefail

command=${1:?start, stop, down or up}
dir=${2:?the cluster folder}
pgbin=${PGBIN:-$(find /usr/lib/postgresql -mindepth 2 -maxdepth 2 -name bin -type d | sort -V | tail -n 1)}
[ -x "$pgbin/initdb" ] || { echo "pg_cluster: no PostgreSQL server (install postgresql)" >&2; exit 1; }

as_owner=()
if [ "$(id -u)" = 0 ]; then
  as_owner=(runuser -u nobody --)
fi

case $command in
  start)
    mkdir -p "$dir"
    [ ${#as_owner[@]} = 0 ] || chown nobody "$dir"
    chmod 755 "$dir"
    "${as_owner[@]}" "$pgbin/initdb" -D "$dir/data" -U postgres --auth=trust -E UTF8 \
      --no-locale --no-sync >"$dir/initdb.log" 2>&1 || { cat "$dir/initdb.log" >&2; exit 1; }
    exec "$0" up "$dir"
    ;;
  up)
    if ! "${as_owner[@]}" "$pgbin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 \
        -o "-c listen_addresses='' -k $dir -c fsync=off -c max_connections=100" start >/dev/null; then
      cat "$dir/server.log" >&2
      exit 1
    fi
    ;;
  down)
    "${as_owner[@]}" "$pgbin/pg_ctl" -D "$dir/data" -m immediate -w stop >/dev/null
    ;;
  stop)
    if [ -f "$dir/data/postmaster.pid" ]; then
      "${as_owner[@]}" "$pgbin/pg_ctl" -D "$dir/data" -m immediate -w stop >/dev/null 2>&1 || true
    fi
    rm -rf "$dir"
    ;;
  *)
    echo "pg_cluster: start, stop, down or up" >&2
    exit 2
    ;;
esac
