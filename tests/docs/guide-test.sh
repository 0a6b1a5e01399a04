#!/usr/bin/env bash
# The user's guide as built: a PDF that a reader opens, with the text of every section.
set -u
pdf=$1
fail() { echo "guide-test: $*" >&2; exit 1; }

[ -s "$pdf" ] || fail "$pdf is missing or empty"
info=$(pdfinfo "$pdf") || fail "pdfinfo cannot read $pdf"
pages=$(sed -n 's/^Pages: *//p' <<<"$info")
[ "${pages:-0}" -ge 3 ] || fail "only ${pages:-0} pages"
grep -q "^Title: *Abac User's Guide$" <<<"$info" || fail "no title: $info"

text=$(pdftotext -layout "$pdf" -) || fail "pdftotext cannot read $pdf"
for phrase in "Super+Alt+C" "The standard keys" "Memory" "History" "Macros and functions" \
              "--calculate" "Where Abac keeps its files" "abac.conf" "history.bad" \
              "Escape" "Ctrl+V" "screen reader" "Menu key" "abac --preferences"; do
  grep -qF -- "$phrase" <<<"$text" || fail "the text lacks \"$phrase\""
done
# Markdown markup is typeset, not printed.
! grep -qE '^\s*(#|\|---)' <<<"$text" || fail "raw Markdown in the text"
echo "guide-test: $pages pages"
