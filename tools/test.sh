#!/usr/bin/env bash
# Runs every test of Trivelda: the native tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, after checking that the release tools and the WebAssembly app
# still build.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/setup.sh

jobs=$(nproc)
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs"
cmake --preset wasm >/dev/null
cmake --build --preset wasm -j "$jobs"
cmake --preset debug >/dev/null
cmake --build --preset debug -j "$jobs"
ctest --preset debug -j "$jobs"
