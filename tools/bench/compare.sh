#!/usr/bin/env bash
# Times trivelda-solve side by side with the exact page-writing baseline (page_baseline) and
# SymPy's linsolve on the same seeded systems: 2x2 and 3x3 by Cramer's rule, 2x2 by
# substitution. Each program reads the whole batch in one process; the figure is the wall time
# of that process divided by the number of systems (the better of two runs), so start-up is
# shared out over the batch. Builds nothing: it expects the release build.
#
#   tools/bench/compare.sh [COUNT [SEED]]      (defaults: 10000 systems, seed 1)
# PYTHON names a Python with SymPy other than Debian's.
#
# TRIVELDA_BUILD names another build folder (default build/release).
set -euo pipefail
cd "$(dirname "$0")/../.."

count=${1:-10000}
seed=${2:-1}
build=${TRIVELDA_BUILD:-build/release}
solve=$build/tools/trivelda-solve
baseline=$build/tools/page_baseline
make_systems=$build/tools/make_systems
python=${PYTHON:-/usr/bin/python3}  # Debian's, with python3-sympy, unless PYTHON names another

for program in "$solve" "$baseline" "$make_systems"; do
  [ -x "$program" ] || { echo "missing $program: build the release preset first" >&2; exit 2; }
done
"$python" -c 'import sympy' 2>/dev/null ||
  { echo "SymPy is missing: apt-get install python3-sympy" >&2; exit 2; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# run_timed INPUT COMMAND...: runs the command once on INPUT and sets elapsed_ns to its wall
# time in nanoseconds.
run_timed() {
  local input=$1 start status=0
  shift
  start=$(date +%s%N)
  "$@" <"$input" >/dev/null 2>"$scratch/stderr" || status=$?
  elapsed_ns=$(($(date +%s%N) - start))
  # 1: some system ended with a message (no single solution), as seeded sets hold a few.
  if [ "$status" -gt 1 ]; then
    { echo "$* failed with status $status:"; head -5 "$scratch/stderr"; } >&2
    exit 1
  fi
}

smaller() {
  if [ -z "$1" ] || [ "$2" -lt "$1" ]; then echo "$2"; else echo "$1"; fi
}

# per_system NANOSECONDS: microseconds per system, one decimal.
per_system() {
  awk -v ns="$1" -v n="$count" 'BEGIN { printf "%.1f", ns / n / 1000 }'
}

# kilobytes INPUT COMMAND...: what the command writes for one system of INPUT, in kilobytes
# with one decimal (an untimed run of its own).
kilobytes() {
  local input=$1 bytes
  shift
  bytes=$("$@" <"$input" 2>/dev/null | wc -c)
  awk -v bytes="$bytes" -v n="$count" 'BEGIN { printf "%.1f", bytes / n / 1000 }'
}

ratio() {
  awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1fx", a / b }'
}

echo "$count systems a set, seed $seed; µs per system, whole process, better of two runs"
printf '%-18s %12s %12s %12s %14s %14s %16s\n' set trivelda baseline sympy \
  trivelda/base sympy/trivelda "KB trivelda/base"
for set in "2x2 cramer" "3x3 cramer" "2x2 substitution"; do
  equations=${set:0:1}
  method=${set#* }
  input="$scratch/systems_$equations.txt"
  [ -f "$input" ] || "$make_systems" "$seed" "$count" "$equations" >"$input"
  # The three programs take turns, so that a change in the machine's load falls on all.
  trivelda_ns='' baseline_ns='' sympy_ns=''
  for _ in 1 2; do
    run_timed "$input" "$solve" --batch --method "$method" --format html
    trivelda_ns=$(smaller "$trivelda_ns" "$elapsed_ns")
    run_timed "$input" "$baseline"
    baseline_ns=$(smaller "$baseline_ns" "$elapsed_ns")
    run_timed "$input" "$python" tools/bench/sympy_linsolve.py
    sympy_ns=$(smaller "$sympy_ns" "$elapsed_ns")
  done
  printf '%-18s %12s %12s %12s %14s %14s %16s\n' "$set" "$(per_system "$trivelda_ns")" \
    "$(per_system "$baseline_ns")" "$(per_system "$sympy_ns")" \
    "$(ratio "$trivelda_ns" "$baseline_ns")" "$(ratio "$sympy_ns" "$trivelda_ns")" \
    "$(kilobytes "$input" "$solve" --batch --method "$method" --format html)/$(kilobytes "$input" "$baseline")"
done
echo "goals: trivelda/base at most 2x, sympy/trivelda at least 20x;"
echo "       about 5 µs (2x2 cramer), 10 µs (3x3 cramer), 20 µs (2x2 substitution)"
