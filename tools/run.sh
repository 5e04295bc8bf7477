#!/usr/bin/env bash
# Builds the web app and serves it on 127.0.0.1 (port 8080, or the first argument).
set -euo pipefail
cd "$(dirname "$0")/.."

tools/setup.sh

port="${1:-8080}"
cmake --preset wasm >/dev/null
cmake --build --preset wasm -j "$(nproc)"
echo "The app is the static folder build/wasm/app; README.md says how to put it on a phone."
exec node tools/serve.mjs build/wasm/app "$port"
