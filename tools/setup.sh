#!/usr/bin/env bash
# Makes sure what building, testing and serving Trivelda needs is there: the Debian packages
# (installed when run as root, otherwise the apt-get line to run is printed) and the browser
# tests' npm packages, installed from the lock file when node_modules is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake ninja-build g++ clang libgtest-dev libbenchmark-dev emscripten nodejs chromium)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
# Debian's Node.js comes without npm; a Node.js from elsewhere may bring its own.
if ! command -v npm >/dev/null; then
  missing+=(npm)
fi

if [ ${#missing[@]} -ne 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq "${missing[@]}"
  else
    echo "Trivelda needs these Debian packages. Install them with:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
fi

if [ ! -d node_modules ]; then
  echo "Installing the browser tests' npm packages"
  npm ci --no-audit --no-fund
fi
