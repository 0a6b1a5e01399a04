#!/usr/bin/env bash
# Brings the catalogues in translations/ up to date with the texts of the code: a new
# text comes in untranslated, a changed one is marked for review, a gone one leaves.
#   scripts/update-translations.sh              every abac_*.ts there is
#   scripts/update-translations.sh LANGUAGE...  and starts the catalogues of these
#                                               (pt_BR, zh_CN: as LINGUAS names them)
#   scripts/update-translations.sh --into FILE  writes the texts of the code into FILE
#                                               only (what the tests compare with)
# The English texts are written in the code, beside the id (//% "..."), with a note
# for translators (//: ...) and, for texts with an Alt letter, the window they share
# it with (//~ window NAME).
set -euo pipefail
shopt -s nullglob
cd "$(dirname "$0")/.."
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
files=(translations/abac_*.ts)
if [ "${1:-}" = --into ]; then
  files=("$2")
  shift 2
fi
for language in "$@"; do
  files+=("translations/abac_$language.ts")
done
"$lupdate" -silent -locations none -no-obsolete -no-ui-lines -extensions cpp,h \
  settings engine calculator cli platform prefs shell packaging -ts "${files[@]}"
