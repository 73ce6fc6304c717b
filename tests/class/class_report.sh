#!/usr/bin/env bash
# tappalundo --class-report FILE.csv for a teacher whose ClassServer is in ROOT: a header and a
# row per learner of the classes they teach, hostile names quoted, no display needed; and what
# it says when there is no server to ask.
#   class_report.sh PROGRAM   (under with_cluster.sh)
set -euo pipefail
source "$(dirname "$0")/lib.sh"
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The settings file lies beside the program.
cp "$program" "$work/tappalundo"
settings() { printf '[ROOT]\r\nfirst=1\r\n%s' "$1" >"$work/tappalundo.ini"; }
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

new_school school "$program"
hostile_class='5"А", смена'
hostile=("'); DROP TABLE runs; --" 'o"brien, \x')
as_role school postgres "
  DO \$\$ BEGIN
    EXECUTE format('CREATE ROLE %I NOLOGIN IN ROLE tappalundo_class', '${hostile_class//\'/\'\'}');
    EXECUTE format('CREATE ROLE %I LOGIN IN ROLE tappalundo_learner, %I', '${hostile[0]//\'/\'\'}',
                   '${hostile_class//\'/\'\'}');
    EXECUTE format('CREATE ROLE %I LOGIN IN ROLE tappalundo_learner, %I', '${hostile[1]//\'/\'\'}',
                   '${hostile_class//\'/\'\'}');
    EXECUTE format('CREATE ROLE ivanova LOGIN IN ROLE tappalundo_teacher, %I',
                   '${hostile_class//\'/\'\'}');
  END \$\$;
  CREATE ROLE class_5b NOLOGIN IN ROLE tappalundo_class;
  CREATE ROLE vera LOGIN IN ROLE tappalundo_learner, class_5b;" >/dev/null
# A role whose name holds quotes, signed in with a connection string's own quoting.
as_learner() {
  local quoted=${1//\\/\\\\}
  quoted=${quoted//\'/\\\'}
  "$pgbin/psql" -X -q -v ON_ERROR_STOP=1 "host=$socket dbname=school user='$quoted'" -c "$2"
}
as_learner "${hostile[0]}" "$(insert_run "" 3); $(insert_run "" 4)"
as_learner "${hostile[1]}" "$(insert_run "" 1)"
as_learner vera "$(insert_run "" 9)"

settings "ClassServer=$(conninfo school ivanova)"
set +e
said=$(cd "$work" && ./tappalundo --class-report report.csv 2>&1)
status=$?
set -e
check "the report is written (status $status): $said" test "$status" = 0
check "and counts its learners: $said" grep "^Учеников в отчёте: 2\.$" <<<"$said" >/dev/null
if [ -f "$work/report.csv" ]; then
  rows=$(python3 - "$work/report.csv" <<'PY'
import csv, sys
with open(sys.argv[1], newline="", encoding="utf-8") as f:
    rows = list(csv.reader(f))
print(",".join(rows[0]))
for row in rows[1:]:
    print("|".join([row[0], row[1], row[2], row[5], row[6], row[11]]))
PY
)
  expected="class,learner,runs,last_practised,minutes_this_week,runs_this_week,lessons,speed_last_five,error_percent_last_five,speed_trend,error_percent_trend,weakest_keys
$hostile_class|${hostile[0]}|2|2|Русский: 4|а
$hostile_class|${hostile[1]}|1|1|Русский: 1|а"
  check "a row per learner of the teacher's class, names as they are" test "$rows" = "$expected"
  [ "$rows" = "$expected" ] || diff <(echo "$expected") <(echo "$rows") || true
else
  fail "no report file"
fi
check "the runs table is still there" test "$(as_role school postgres "SELECT count(*) FROM tappalundo.runs")" = 4

# To standard output, the CSV alone.
out=$(cd "$work" && ./tappalundo --class-report - 2>/dev/null)
check "the report on standard output starts with its header" \
  test "${out%%$'\r'*}" = "class,learner,runs,last_practised,minutes_this_week,runs_this_week,lessons,speed_last_five,error_percent_last_five,speed_trend,error_percent_trend,weakest_keys"

# The lab's way: ClassServer names a service, pg_service.conf says where it is.
printf '[tappalundo]\nhost=%s\ndbname=school\nuser=ivanova\n' "$socket" >"$work/pg_service.conf"
settings "ClassServer=service=tappalundo"
said=$(cd "$work" && PGSERVICEFILE="$work/pg_service.conf" ./tappalundo --class-report service.csv 2>&1 || true)
check "through pg_service.conf: $said" grep "^Учеников в отчёте: 2\.$" <<<"$said" >/dev/null
check "the same report" cmp -s "$work/report.csv" "$work/service.csv"

# No server, or none to be found: a message, status 1, no file.
refused() {  # ROOT line, what the message starts with
  settings "$1"
  rm -f "$work/none.csv"
  local said status=0
  said=$(cd "$work" && ./tappalundo --class-report none.csv 2>&1) || status=$?
  if [ "$status" = 1 ] && [ ! -e "$work/none.csv" ] && grep "^$2" <<<"$said" >/dev/null; then
    ok "${1:-no ClassServer}: $said"
  else
    fail "${1:-no ClassServer}: status $status, '$said'"
  fi
}
refused "" "В файле настроек .* не указан сервер класса"
refused "ClassServer=service=nowhere" "Строка ClassServer не называет сервер класса"
refused "ClassServer=host=$socket/gone dbname=school" "Сервер класса недоступен"
refused "ClassServer=$(conninfo school ghost)" "Сервер класса не пустил вас"
finish
