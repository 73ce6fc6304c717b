#!/usr/bin/env bash
# --class-setup makes the tables, roles and policies, and a second run changes nothing: the
# schema, the roles and the policies read the same before and after it.
#   setup_twice.sh PROGRAM   (under with_cluster.sh)
set -euo pipefail
source "$(dirname "$0")/lib.sh"
program=$1

snapshot() {
  # pg_dump's \restrict lines carry a new random key each time.
  "$pgbin/pg_dump" -s "$(conninfo school postgres)" | sed '/^\\\(un\)\?restrict /d'
  as_role school postgres "SELECT rolname, rolcanlogin, rolinherit FROM pg_roles
    WHERE rolname LIKE 'tappalundo%' ORDER BY 1"
  as_role school postgres "SELECT r.rolname, m.rolname FROM pg_auth_members a
    JOIN pg_roles r ON r.oid = a.roleid JOIN pg_roles m ON m.oid = a.member ORDER BY 1, 2"
  as_role school postgres "SELECT * FROM tappalundo.schema_version"
}

as_role postgres postgres "CREATE DATABASE school" >/dev/null
before=$(snapshot 2>&1 || true)
first=$("$program" --class-setup "$(conninfo school postgres)" 2>&1)
check "the first run creates the store: $first" grep "создано, версия 1" <<<"$first" >/dev/null
after_first=$(snapshot)
check "the first run changed the database" test "$before" != "$after_first"
second=$("$program" --class-setup "$(conninfo school postgres)" 2>&1)
check "the second run says nothing changed: $second" grep "ничего не изменено" <<<"$second" >/dev/null
after_second=$(snapshot)
if [ "$after_first" = "$after_second" ]; then
  ok "the second run changed nothing"
else
  fail "the second run changed the schema:"
  diff <(echo "$after_first") <(echo "$after_second") || true
fi

# Every table it made keeps row-level security on, and the program's roles cannot log in.
without=$(as_role school postgres "SELECT relname FROM pg_class
  WHERE relnamespace = 'tappalundo'::regnamespace AND relkind = 'r' AND NOT relrowsecurity")
check "row-level security on every table (without: '$without')" test -z "$without"
tables=$(as_role school postgres "SELECT count(*) FROM pg_class
  WHERE relnamespace = 'tappalundo'::regnamespace AND relkind = 'r'")
check "the store has its tables ($tables)" test "$tables" = 2
logins=$(as_role school postgres "SELECT count(*) FROM pg_roles
  WHERE rolname LIKE 'tappalundo\_%' AND rolcanlogin")
check "the group roles cannot log in" test "$logins" = 0

# A second database on the same server finds the roles there and sets up all the same.
as_role postgres postgres "CREATE DATABASE school2" >/dev/null
other=$("$program" --class-setup "$(conninfo school2 postgres)" 2>&1)
check "a second database beside the first: $other" grep "создано" <<<"$other" >/dev/null

# What the administrator sees when the server cannot be reached.
set +e
down=$("$program" --class-setup "host=$socket/nowhere dbname=school user=postgres" 2>&1)
status=$?
set -e
check "an unreachable server ends with status 1 ($status)" test "$status" = 1
check "and says so: $down" grep "^Сервер класса недоступен.*Сообщение сервера: " <<<"$down" >/dev/null
finish
