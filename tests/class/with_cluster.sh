#!/usr/bin/env bash
# Runs a command beside a private PostgreSQL cluster (pg_cluster.sh), which it stops afterwards
# whatever the command did. The command finds the socket folder in TAPPALUNDO_TEST_PGHOST and
# the server's programs in TAPPALUNDO_TEST_PGBIN.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
dir=$(mktemp -d /tmp/tappalundo-pg.XXXXXX)
trap '"$here/pg_cluster.sh" stop "$dir"' EXIT
"$here/pg_cluster.sh" start "$dir"
export TAPPALUNDO_TEST_PGHOST=$dir
export TAPPALUNDO_TEST_PGBIN=${PGBIN:-$(find /usr/lib/postgresql -mindepth 2 -maxdepth 2 -name bin -type d | sort -V | tail -n 1)}
# Whatever the machine's own libpq settings say, the tests reach this cluster only.
unset PGHOST PGHOSTADDR PGPORT PGDATABASE PGUSER PGPASSWORD PGSERVICE PGSERVICEFILE
export PGPASSFILE=$dir/no-pgpass PGSERVICEFILE=$dir/no-pg_service.conf PGSYSCONFDIR=$dir
"$@"
