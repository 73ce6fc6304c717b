#!/usr/bin/env bash
# The interface's translations, data/translations/tappalundo_<language>.ts, against the sources:
#   scripts/translations.sh update   takes every marked text of the sources into the .ts files
#                                    (new ones unfinished, for the translator; gone ones dropped)
#   scripts/translations.sh check    fails when a fresh lupdate would change them: a text of
#                                    the sources missing, one no longer there, or one unfinished
# Texts are marked with Tr("Context", "…") in the logic and Qtr("Context", "…") in the Qt
# layer, both read as QCoreApplication::translate, and in the logic's tables with TR_NOOP.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-check}
lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
sources=(app class history keyboard lessons practice profiles qt run text)

run_lupdate() {  # ts-file language
  "$lupdate" -silent -no-obsolete -locations none -source-language ru -target-language "$2" \
    -tr-function-alias translate+=Tr,translate+=Qtr,QT_TRANSLATE_NOOP+=TR_NOOP \
    -extensions cpp,h "${sources[@]}" -ts "$1" \
    2> >(grep -v 'Ignoring definition of undeclared qualified class' >&2)
}

failed=0
for ts in data/translations/tappalundo_*.ts; do
  language=$(basename "$ts" .ts)
  language=${language#tappalundo_}
  if [ "$mode" = update ]; then
    run_lupdate "$ts" "$language"
    continue
  fi
  fresh=$(mktemp --suffix=.ts)
  cp "$ts" "$fresh"
  run_lupdate "$fresh" "$language"
  if ! diff -u "$ts" "$fresh" > "$fresh.diff"; then
    echo "$ts: lupdate changes it (a text added or gone in the sources; run scripts/translations.sh update):"
    grep -E '^[-+] *<source>' "$fresh.diff" || cat "$fresh.diff"
    failed=1
  fi
  if grep -nE 'type="(unfinished|vanished|obsolete)"|<translation>\s*</translation>|<translation/>' "$ts"; then
    echo "$ts: a text above is not translated"
    failed=1
  fi
  rm -f "$fresh" "$fresh.diff"
done
[ "$mode" = update ] || [ "$failed" != 0 ] || echo "translations: every text of the sources is translated"
exit "$failed"
