#!/usr/bin/env bash
# Installs what the build needs (as root, with apt-get), or prints the one
# apt-get line to run and stops. Then configures and builds into $1 (default
# build/): everything, or only the targets NUMBRIX_TARGET names (separated by
# blanks).
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(g++ cmake make pkg-config libsdl2-dev libpng-dev libgtest-dev googletest libbenchmark-dev
          xvfb xdotool x11-utils x11-apps clang python3 console-data dpkg-dev)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q
    apt-get install -y -q --no-install-recommends "${missing[@]}"
  else
    echo "Some packages are missing. Run this once, then try again:"
    echo "  sudo apt-get install -y ${missing[*]}"
    exit 1
  fi
fi

build_dir=${1:-build}
shift || true
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
read -ra targets <<< "${NUMBRIX_TARGET:-}"
cmake --build "$build_dir" -j"$(nproc)" ${targets[@]:+--target "${targets[@]}"}
