#!/usr/bin/env bash
# Records the golden digests of the result documents (tests/data/golden/*.fnv) with a release
# build of trivelda-solve: one FNV-1a digest a line, of the document written for the system on
# the same line of systems.txt. Run tools/golden/classify_changes.py first: only a change whose
# every difference it explains is recorded.
#
#   tools/golden/record.sh [TRIVELDA_SOLVE]     (default build/release/tools/trivelda-solve)
set -euo pipefail
cd "$(dirname "$0")/../.."
solve=${1:-build/release/tools/trivelda-solve}
golden=tests/data/golden
for file in substitution_en substitution_de cramer_en cramer_de; do
  method=${file%_*}
  language=${file#*_}
  python3 tools/golden/classify_changes.py --digests "$solve" "$method" "$language" \
    <"$golden/systems.txt" >"$golden/$file.fnv"
done
