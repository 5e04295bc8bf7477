#!/usr/bin/env bash
# Instructions per solve, counted by callgrind, of one or more builds of trivelda-solve side by
# side on the same seeded systems: for each method, the count of `--batch` on COUNT systems
# less that of a start without systems, divided by COUNT. Counts do not depend on the machine's
# load, so builds of different branches compare exactly. FORMAT (text by default) is the
# document written: text, html or json.
#   FORMAT=html tools/bench/instructions_per_solve.sh build/release/tools/trivelda-solve OTHER/trivelda-solve
set -euo pipefail
cd "$(dirname "$0")/../.."
count=${COUNT:-200}
seed=${SEED:-1}
format=${FORMAT:-text}
make_systems=build/release/tools/make_systems
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$make_systems" "$seed" "$count" 2 > "$work/2.txt"
"$make_systems" "$seed" "$count" 3 > "$work/3.txt"

# The solver's own exit status tells whether every system was solved; it does not count here.
instructions() {
  { valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 || true; } |
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}

printf '%-14s %s' "method" "equations"
for solver in "$@"; do printf ' %s' "$solver"; done
printf '\n'
for run in "substitution 2" "cramer 2" "elimination 2" "cramer 3" "gauss 3"; do
  read -r method equations <<< "$run"
  printf '%-14s %s' "$method" "$equations"
  for solver in "$@"; do
    total=$(instructions "$solver" --batch --method "$method" --format "$format" < "$work/$equations.txt")
    start=$(instructions "$solver" --batch --method "$method" --format "$format" < /dev/null)
    printf ' %d' $(( (total - start) / count ))
  done
  printf '\n'
done
