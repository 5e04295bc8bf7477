#!/usr/bin/env bash
# Runs every test of Trivelda: first the checks that need no build (every C++ file formatted
# as .clang-format says, ESLint over the JavaScript, the layers of src/ and clang-tidy over the
# C++ sources), then
# that the release tools and the WebAssembly app still build, a short seeded run (at most
# 20 s) of each fuzz target from its stored corpus, the native tests under AddressSanitizer
# and UndefinedBehaviorSanitizer, and then the browser tests of the web app in Chromium and a
# smoke session of it in WebKit and Firefox. The native presets treat every compiler warning
# as an error.
#
# Usage: tools/test.sh [-j N]   (or TRIVELDA_JOBS=N): N parallel jobs, the processor count if
# not given; a small machine runs out of memory with too many.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=${TRIVELDA_JOBS:-$(nproc)}
while [ $# -gt 0 ]; do
  case "$1" in
    -j) jobs=${2:?"-j needs a number"}; shift 2 ;;
    -j*) jobs=${1#-j}; shift ;;
    *) echo "usage: tools/test.sh [-j N]" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/test.sh: the number of jobs must be a positive whole number, not '$jobs'" >&2
  exit 2
fi

tools/setup.sh
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

if ! command -v clang-format >/dev/null; then
  echo "The format check needs clang-format. Install it with:" >&2
  echo "  sudo apt-get install -y clang-format" >&2
  exit 1
fi
echo "Checking the format of the C++ files"
find src tests tools -type f \( -name '*.cpp' -o -name '*.h' \) -print0 |
  xargs -0 -P "$jobs" -n 16 clang-format --dry-run --Werror

# ESLint's recommended rules over the shell, the service worker and the Node scripts and tests
# (eslint.config.mjs), at the version package-lock.json pins.
echo "Checking the JavaScript with ESLint"
node_modules/.bin/eslint --max-warnings 0

# The folders of src/ form layers: nothing includes a folder above its own.
echo "Checking the layers of src/"
tools/check_layers.sh

# clang-tidy's checks (.clang-tidy) over the sources of src/ and tools/ that the release build
# compiles, from its compile commands; a finding is an error.
cmake --preset release >/dev/null
echo "Checking the C++ sources with clang-tidy"
# Its log names every file it runs on and counts the warnings it hid in system headers; only
# the findings are shown, without colours.
run-clang-tidy -p build/release -j "$jobs" -quiet '/(src|tools)/' >"$scratch/clang-tidy.log" 2>&1 ||
  { sed 's/\x1b\[[0-9;]*m//g' "$scratch/clang-tidy.log" |
      grep -v -e '^clang-tidy-14 ' -e '^[0-9]* warnings\? generated\.$'; exit 1; }
cmake --build --preset release -j "$jobs"
cmake --preset wasm >/dev/null
cmake --build --preset wasm -j "$jobs"

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"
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

# The bundled server and the build's minifier.
node --test tests/tools/
# The web app as built above (build/wasm/app), in Chromium.
node --test tests/e2e/
# The same app in the other engines: a smoke session in WebKit and in Firefox.
node --test tests/engines/
