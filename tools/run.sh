#!/usr/bin/env bash
# Builds the web app and serves it on 127.0.0.1 (port 8080, or the first argument).
set -euo pipefail
cd "$(dirname "$0")/.."

tools/setup.sh

port="${1:-8080}"
cmake --preset wasm >/dev/null
cmake --build --preset wasm -j "$(nproc)"
exec node tools/serve.mjs build/wasm/app "$port"
