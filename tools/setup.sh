#!/usr/bin/env bash
# Makes sure what building, testing and serving Trivelda needs is there: the Debian packages
# (installed when run as root, otherwise the apt-get line to run is printed) and the npm
# packages of the browser tests and of ESLint, installed from the lock file when node_modules
# is missing or older.
set -euo pipefail
cd "$(dirname "$0")/.."

# The browsers of the browser tests come from Debian: Chromium, WebKit's MiniBrowser with its
# WebDriver on a virtual X display, and Firefox; the CJK font draws the language list's
# Japanese, Korean and Chinese names in their screenshots.
# Boost's headers (libboost-dev) give the exact arithmetic its whole numbers of any length.
# clang-tidy checks the C++ sources for faults.
packages=(cmake ninja-build g++ clang clang-tidy libboost-dev libgtest-dev libbenchmark-dev
  emscripten nodejs chromium webkit2gtk-driver xvfb firefox-esr fonts-noto-cjk)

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

# npm keeps a copy of the lock file it installed from in node_modules/.package-lock.json.
if [ ! -d node_modules ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  echo "Installing the npm packages of the browser tests and of ESLint"
  npm ci --no-audit --no-fund
fi
