#!/usr/bin/env bash
# Makes sure the Debian packages that building, testing and serving Trivelda need are there:
# installs the missing ones when run as root, otherwise prints the apt-get line to run.
set -euo pipefail

packages=(cmake ninja-build g++ clang libgtest-dev libbenchmark-dev emscripten nodejs)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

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
