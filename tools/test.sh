#!/usr/bin/env bash
# Runs every test of Trivelda: after checking that the release tools and the WebAssembly app
# still build, a short seeded run (at most 20 s) of each fuzz target from its stored corpus,
# the native tests under AddressSanitizer and UndefinedBehaviorSanitizer, and then the browser
# tests of the web app in Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/setup.sh

jobs=$(nproc)
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs"
cmake --preset wasm >/dev/null
cmake --build --preset wasm -j "$jobs"

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for target in build/fuzz/tools/*_fuzz; do
  name=$(basename "$target" _fuzz)
  mkdir -p "$scratch/$name"
  echo "Fuzzing $name"
  "$target" -seed=1 -runs=20000 -max_total_time=20 -max_len=64 "$scratch/$name" "tests/data/fuzz/$name" 2>"$scratch/$name.log" ||
    { cat "$scratch/$name.log"; exit 1; }
done

cmake --preset debug >/dev/null
cmake --build --preset debug -j "$jobs"
ctest --preset debug -j "$jobs"

# The web app as built above (build/wasm/app), in Chromium.
node --test tests/e2e/
