#!/usr/bin/env bash
# The command-line renderer: its exit codes, both output formats, the language option and
# batch mode.
set -u
solve="$1"
failures=0
check() {  # check NAME EXPECTED_STATUS ACTUAL_STATUS OUTPUT PATTERN
  if [ "$2" != "$3" ] || ! grep -q -- "$5" <<<"$4"; then
    echo "FAILED: $1 (status $3, expected $2; looked for: $5)"
    failures=$((failures + 1))
  fi
}

out=$("$solve" 2,3,8 1,-1,-1); check "html" 0 $? "$out" '<!DOCTYPE HTML><head>'
check "answer" 0 0 "$out" '<div class="font1">x = 1<br>y = 2'
out=$("$solve" --format text 2,3,8 1,-1,-1); check "text" 0 $? "$out" $'^y = 2\r$'
out=$("$solve" --method cramer --format text 2,3,8 1,-1,-1); check "cramer" 0 $? "$out" '∆'
out=$("$solve" --lang de 2,3,8 1,-1,-1); check "german" 0 $? "$out" 'Lösung'
out=$("$solve" --format text 2.8,,2_3/5,1/5 -2,1/2,-5,2 -,1.2,,4); check "three" 0 $? "$out" '^z = '
out=$("$solve" 1,2,3 2,4,5); check "zero determinant" 1 $? "$out" 'determinant'
out=$("$solve" 1/0,2,3 2,4,5); check "malformed" 1 $? "$out" 'Incorrect coefficients'
out=$("$solve" 1,2 3,4 2>&1); check "short row" 2 $? "$out" 'usage'
out=$("$solve" --method nope 1,2,3 3,4,5 2>&1); check "bad option" 2 $? "$out" 'usage'
out=$(printf '2,3,8 1,-1,-1\n1,2,3 2,4,5\n' | "$solve" --batch --format text); status=$?
check "batch" 1 $status "$out" $'^\f$'
[ "$(grep -c $'^\f$' <<<"$out")" = 2 ] || { echo "FAILED: batch holds two results"; failures=$((failures + 1)); }
out=$(printf '2,3,8 1,-1,-1\nnonsense\n' | "$solve" --batch 2>&1); check "batch with a bad line" 2 $? "$out" 'line 2'

if [ "$failures" -eq 0 ]; then echo "trivelda-solve: all checks passed"; fi
exit "$failures"
