#!/usr/bin/env bash
# The command-line solver: its exit statuses, the three output formats, the language option,
# the end of the options, the refusal of entries the keypad cannot type, batch mode, and
# equations as typed with the one line a bad equation gets.
set -u
solve="$1"
failures=0
fail() {
  echo "FAILED: $1"
  failures=$((failures + 1))
}
check() {  # check NAME EXPECTED_STATUS ACTUAL_STATUS OUTPUT PATTERN (a basic regular expression)
  if [ "$2" != "$3" ] || ! grep -q -- "$5" <<<"$4"; then
    fail "$1 (status $3, expected $2; looked for: $5)"
  fi
}
check_fixed() {  # as check, PATTERN a fixed string
  if [ "$2" != "$3" ] || ! grep -qF -- "$5" <<<"$4"; then
    fail "$1 (status $3, expected $2; looked for: $5)"
  fi
}
# A text as a JSON string's contents: backslash, quote and the control characters escaped.
json_escape() {
  local s=$1
  s=${s//\\/\\\\}
  s=${s//\"/\\\"}
  s=${s//$'\r'/\\r}
  s=${s//$'\n'/\\n}
  s=${s//$'\t'/\\t}
  s=${s//$'\f'/\\f}
  printf '%s' "$s"
}
# The whole standard output of a command, final line breaks included (the one that
# trivelda-solve writes after each result taken off). Sets $captured and $status.
capture() {
  captured=$("$@"; status=$?; printf 'x%d' "$status")
  status=${captured##*x}
  captured=${captured%x*}
  captured=${captured%$'\n'}
}

# --- html and text, as the app shows and mails a result ---
out=$("$solve" 2,3,8 1,-1,-1); check "html" 0 $? "$out" '<!DOCTYPE HTML><head>'
check "answer" 0 0 "$out" '<div class="font1"><h2 class="spoken">Answer</h2><span class="row">x = 1</span><br><span class="row">y = 2</span>'
out=$("$solve" --format text 2,3,8 1,-1,-1); check "text" 0 $? "$out" $'^y = 2\r$'
out=$("$solve" --method cramer --format text 2,3,8 1,-1,-1); check "cramer" 0 $? "$out" '∆'
out=$("$solve" --lang de 2,3,8 1,-1,-1); check "german" 0 $? "$out" 'Lösung'
out=$("$solve" --lang pt-BR --format text 2,3,8 1,-1,-1); check "device language" 0 $? "$out" 'Solução'
out=$("$solve" --lang nb --format text 2,3,8 1,-1,-1); check "bokmal" 0 $? "$out" 'Løsning'
out=$("$solve" --lang nn-NO --format text 2,3,8 1,-1,-1); check "nynorsk" 0 $? "$out" 'Løsning'
out=$("$solve" --lang ko 1,2,3 2,4,6); check "korean zero determinant" 1 $? "$out" '행렬식이 0입니다'
# The decimal sign follows the language in html and text; json keeps the point.
out=$("$solve" --lang de --format text 2,3,5 1,-2,1); check_fixed "decimal comma" 0 $? "$out" '(x ≈ 1,8571429)'
out=$("$solve" --lang de 1.5,1,4 3,-1,2); check_fixed "decimal comma in html" 0 $? "$out" '1,5x + y = 4'
out=$("$solve" --lang de --format json 1.5,1,4 3,-1,2); check_fixed "json keeps the point" 0 $? "$out" '"check": ["1.5 · 4/3 + 2'
check "json keeps the point everywhere" 0 0 "$(grep -c '[0-9],[0-9]' <<<"$out")" '^0$'
out=$("$solve" --format text 2.8,,2_3/5,1/5 -2,1/2,-5,2 -,1.2,,4); check "three" 0 $? "$out" '^z = '
out=$("$solve" 1,2,3 2,4,5); check "zero determinant" 1 $? "$out" 'determinant'
out=$("$solve" 1/0,2,3 2,4,5); check "malformed" 1 $? "$out" 'Incorrect coefficients'
# A system of the wrong shape is named, not answered with the usage line.
out=$("$solve" 1,2 3,4 2>&1)
check_fixed "short row" 2 $? "$out" 'trivelda-solve: row 1 has 2 entries, but a system of 2 equations needs 3 in each row (2 coefficients and the right-hand side)'
out=$("$solve" 1,2,3 3,4,5,6 2>&1); check_fixed "long second row" 2 $? "$out" 'row 2 has 4 entries'
out=$("$solve" 1,2,3 2>&1); check_fixed "one row" 2 $? "$out" 'trivelda-solve: 1 row given; a system needs from 2 to 3 rows, one per equation'
out=$("$solve" 1,2,3,4,5 1,2,3,4,5 1,2,3,4,5 1,2,3,4,5 2>&1); check_fixed "four rows" 2 $? "$out" '4 rows given'
out=$("$solve" --method nope 1,2,3 3,4,5 2>&1); check "bad option" 2 $? "$out" 'usage'
out=$("$solve" --format xml 1,2,3 3,4,5 2>&1); check "bad format" 2 $? "$out" 'usage'

# --- json: 2x + 3y = 7, 4x - y = 5 gives y = 4x - 5, 14x - 15 = 7, x = 11/7, y = 9/7 ---
capture "$solve" --format json 2,3,7 4,-1,5
json=$captured
check_fixed "json" 0 "$status" "$json" '{"equations": 2, "method": "substitution", "outcome": "solved", "message": "", "solution": {"x": "11/7", "y": "9/7"}, "check": ["2 · 11/7 + 3 · 9/7 = 22/7 + 27/7 = 7 ✓", "4 · 11/7 - 9/7 = 44/7 - 9/7 = 5 ✓"], "graph": "<svg '
[ "$(wc -l <<<"$json")" = 1 ] || fail "json is one line"
capture "$solve" --format text 2,3,7 4,-1,5
check_fixed "json text is the text output" 0 "$status" "$json" "\"text\": \"$(json_escape "$captured")\", \"html\": \""
capture "$solve" 2,3,7 4,-1,5
html=${json#*\"html\": \"}
html=${html%%\", \"steps\": \[*}
if [ -z "$html" ] || [[ "$(json_escape "$captured")" != *"$html"* ]]; then
  fail "json html is the shown result text of the html output"
fi
# The steps as data after the html, each block with its reason, its sentence and its lines;
# --no-reasons leaves the sentences out of every form.
check_fixed "json steps" 0 "$status" "$json" '"steps": [{"reason": "entered_system", "says": "The system as it is given.", "lines": ["2x + 3y = 7", "4x - y = 5"]}, {"reason": "express_unknown", "says": "Express x from equation (1).", "lines": ["2x = 7 - 3y", "x = (7 - 3y)/2"]}'
capture "$solve" --format text --method elimination 3,2,12 2,3,13
check_fixed "text sentence" 0 "$status" "$captured" $'Multiply equation (2) by \u22123 so that the coefficients of x become opposite.\r'
check_fixed "text sentence with primes" 0 "$status" "$captured" $'Add equations (1\u2032) and (2\u2032): x drops out.\r'
capture "$solve" --format json --no-reasons 2,3,7 4,-1,5
check_fixed "json without reasons" 0 "$status" "$captured" '"steps": [{"reason": "entered_system", "says": "", "lines": ['
capture "$solve" --no-reasons 2,3,7 4,-1,5
[[ "$captured" != *'class="why"'* ]] || fail "html without reasons"
capture "$solve" --format json --method cramer 2,3,7 4,-1,5
check_fixed "json cramer" 0 "$status" "$captured" '"method": "cramer", "outcome": "solved", "message": "", "solution": {"x": "11/7", "y": "9/7"}'
capture "$solve" --format json --method substitution 1,1,1,6 1,-1,2,5 2,1,-1,1
check_fixed "json three" 0 "$status" "$captured" '{"equations": 3, "method": "cramer", "outcome": "solved", "message": "", "solution": {"x": "1", "y": "2", "z": "3"}'
capture "$solve" --format json 1,2,3 2,4,5
check "json no solution" 1 "$status" "$captured" '"outcome": "no-solution", "message": "No solutions", "solution": {}, "graph": "<svg '
capture "$solve" --format json 2,3,5 4,6,10
check_fixed "json infinitely many" 1 "$status" "$captured" '"outcome": "infinitely-many", "message": "Infinite number of solutions", "solution": {}, "general": {"parameters": ["t"], "x": {"constant": "0", "t": "1"}, "y": {"constant": "5/3", "t": "-2/3"}}, "check": ["2 · t + 3 · (5/3 - (2/3)t) = 2t + 5 - 2t = 5 ✓", "4 · t + 6 · (5/3 - (2/3)t) = 4t + 10 - 4t = 10 ✓"], "graph": "<svg '
capture "$solve" --format json 1/0,2,3 2,4,5
check "json error" 1 "$status" "$captured" '"outcome": "error", "message": "Incorrect coefficients[^"]*", "solution": {}, "text"'

# --- the end of the options, and entries the keypad cannot type ---
out=$("$solve" --format text -- 2,3,8 1,-1,-1); check "options ended" 0 $? "$out" $'^y = 2\r$'
out=$("$solve" --format text -- -,1,3 2,-,-1); check "rows after --" 0 $? "$out" $'^y = 5\r$'
out=$("$solve" 2,3,8 1,-1,-1 --format text); check "options after the rows" 0 $? "$out" $'^y = 2\r$'
out=$("$solve" -- 2,3,8 1,-1,-1 --format text 2>&1); check_fixed "no options after --" 2 $? "$out" '4 rows given'
capture "$solve" 2,3,7 4,-1,3/-2 2>/dev/null
errors=$("$solve" 2,3,7 4,-1,3/-2 2>&1 >/dev/null)
[ "$status" = 2 ] && [ -z "$captured" ] &&
  [ "$errors" = 'trivelda-solve: row 2, entry 3: "3/-2" is not a number the keypad can type' ] ||
  fail "refused entry (status $status, stderr: $errors)"
for entry in 1/2/3 2_3_4 1.2.3 1/2.5 2_/3 x 1e5 +5 5- -5- ' 5'; do
  out=$("$solve" "$entry",1,2 3,4,5 2>&1)
  check_fixed "refused $entry" 2 $? "$out" "row 1, entry 1: \"$entry\" is not a number the keypad can type"
done
# Without "--" a row beginning with "--" is taken for an option.
out=$("$solve" --5,1,2 3,4,5 2>&1); check "a row taken for an option" 2 $? "$out" 'usage'
out=$("$solve" -- --5,1,2 3,4,5 2>&1); check_fixed "refused after --" 2 $? "$out" 'row 1, entry 1: "--5"'
# What the keypad types passes, even unfinished ("5.", "/", "2_"); the solver judges it.
for entry in - 5. .5 -.5 / 3/ 2_ 2_3 _3/5; do
  out=$("$solve" "$entry",1,2 3,4,5 2>&1); status=$?
  [ "$status" != 2 ] || fail "typable $entry refused: $out"
done

# --- batch ---
out=$(printf '2,3,8 1,-1,-1\n1,2,3 2,4,5\n' | "$solve" --batch --format text); status=$?
check "batch" 1 $status "$out" $'^\f$'
out_plain=$out
[ "$(grep -c $'^\f$' <<<"$out")" = 2 ] || fail "batch holds two results"
crlf=$(printf '2,3,8 1,-1,-1\r\n1,2,3 2,4,5\r\n' | "$solve" --batch --format text); status=$?
[ "$status" = 1 ] && [ "$crlf" = "$out" ] || fail "a CR LF batch reads like an LF one (status $status)"
out=$(printf '2,3,8 1,-1,-1\nnonsense\n' | "$solve" --batch 2>&1); check "batch with a bad line" 2 $? "$out" 'line 2'
out=$(printf '2,3,8 1,-1,-1\n1,2,3 4,5\n' | "$solve" --batch 2>&1)
check_fixed "batch names a short row" 2 $? "$out" 'trivelda-solve: line 2: row 2 has 2 entries'
# Tabs between the rows and a byte-order mark at the start read like blanks and nothing.
tabs=$(printf '\xEF\xBB\xBF2,3,8\t1,-1,-1\n1,2,3 \t 2,4,5\n' | "$solve" --batch --format text 2>&1); status=$?
[ "$status" = 1 ] && [ "$tabs" = "$out_plain" ] || fail "tabs and a byte-order mark read like blanks (status $status: $tabs)"
out=$(printf '2,3,8 1,-1,-1\n2,3,7 4,-1,3/-2\n1,1,2 1,-1,0\n' | "$solve" --batch --format text 2>&1)
check_fixed "batch with a refused entry" 2 $? "$out" 'trivelda-solve: line 2: row 2, entry 3: "3/-2" is not a number the keypad can type'
[ "$(grep -c $'^\f$' <<<"$out")" = 2 ] || fail "a refused line is skipped, the others solved"
out=$(for i in $(seq 27); do echo '2,3,8 1,-1,-1'; done | "$solve" --batch --format text); status=$?
[ "$status" = 0 ] || fail "27 solved systems in one batch exit 0, not $status"
[ "$(grep -c $'^\f$' <<<"$out")" = 27 ] || fail "27 results in the batch"
out=$(printf '2,3,7 4,-1,5\r\n1,2,3 2,4,5\n\n2,3,8 1,-1,-1\n' | "$solve" --batch --format json); status=$?
[ "$status" = 1 ] || fail "json batch with a zero determinant exits 1, not $status"
[ "$(wc -l <<<"$out")" = 3 ] || fail "json batch: one line per system"
grep -q $'\f' <<<"$out" && fail "json batch: no form feeds"
[ "$(grep -c '^{"equations": 2, ' <<<"$out")" = 3 ] || fail "json batch: every line an object"
check_fixed "json batch values" 1 "$status" "$(sed -n 1p <<<"$out")" '"solution": {"x": "11/7", "y": "9/7"}'
check_fixed "json batch singular" 1 "$status" "$(sed -n 2p <<<"$out")" '"outcome": "no-solution"'
check_fixed "json batch last" 1 "$status" "$(sed -n 3p <<<"$out")" '"solution": {"x": "1", "y": "2"}'

# --- equations as typed: a row that holds "=" ---
capture "$solve" --format json "3(x - 2) + y/2 = 7" "y = 2x - 1"
check_fixed "typed json" 0 "$status" "$captured" '{"equations": 2, "input": "equations", "typed": ["3(x - 2) + y/2 = 7", "y = 2x - 1"], "standard_form": [["6", "1", "26"], ["-2", "1", "-1"]], "method": "substitution", "outcome": "solved", "message": "", "solution": {"x": "27/8", "y": "23/4"}'
out=$("$solve" --format text "3(x - 2) + y/2 = 7" "y = 2x - 1"); check_fixed "typed steps" 0 $? "$out" $'3x - 6 + (1/2)y = 7   | · 2\r'
out=$("$solve" --format text "x + y + z = 6" "2x - y = z - 3" "z = x + 2"); check "typed three" 0 $? "$out" $'^z = 3\r$'
out=$("$solve" --format json 1,2,3 2,4,5); [[ "$out" != *'"input"'* ]] || fail "a grid's json says nothing of typing"
# A bad equation: one line on standard error that names it and the place, nothing on standard
# output, exit 2; in the app's language.
while IFS='|' read -r first second language expected; do
  capture "$solve" --lang "$language" "$first" "$second" 2>/dev/null
  errors=$("$solve" --lang "$language" "$first" "$second" 2>&1 >/dev/null)
  [ "$status" = 2 ] && [ -z "$captured" ] && [ "$errors" = "trivelda-solve: $expected" ] ||
    fail "bad equation $first / $second (status $status, stderr: $errors)"
done <<'TABLE'
x + y = 2|x*y = 1|en|Equation (2) is not linear: x*y
x^2 = 1|y = 1|en|Equation (1) is not linear: x^2
(x + 1)(x - 1) = 0|y = 1|en|Equation (1) is not linear: (x + 1)(x - 1)
x = 1|a + y = 1|en|Equation (2): a is not an unknown; the unknowns are x, y and z.
(x + 1 = 2|y = 1|en|Equation (1): a bracket is not closed: (
x + y|y = 1|en|Equation (1) has no equals sign.
x = 1|x = y = 1|en|Equation (2) has more than one equals sign.
x + = 1|y = 1|en|Equation (1): a number or an unknown is missing at +
x + z = 1|y = 1|en|Equation (1): the unknown z belongs only in a system of three equations.
x = 1|x·y = 2|de|Gleichung (2) ist nicht linear: x·y
x = 1|y + 1) = 2|cs|Rovnice (2): závorka není otevřena: )
TABLE
out=$(printf 'x + y = 2; x - y = 0\n2x = 3 ; y = z\n1,2,3 2,4,5\n x = 1 ;y=2; \n' | "$solve" --batch --format json 2>&1); status=$?
check_fixed "typed batch names the bad line" 2 "$status" "$out" 'trivelda-solve: line 2: Equation (2): the unknown z belongs only in a system of three equations.'
[ "$(grep -c '^{"equations": 2, ' <<<"$out")" = 3 ] || fail "typed batch: the bad line skipped, the others solved"
check_fixed "typed batch equations" 2 "$status" "$out" '"typed": ["x + y = 2", "x - y = 0"]'
check_fixed "typed batch blanks" 2 "$status" "$out" '"typed": ["x = 1", "y=2"], "standard_form": [["1", "0", "1"], ["0", "1", "2"]]'

if [ "$failures" -eq 0 ]; then echo "trivelda-solve: all checks passed"; fi
exit "$failures"
