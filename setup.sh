#!/usr/bin/env bash
# Installs what the build needs (Debian packages), builds, and then either
# starts the program ("run", the default) or runs the tests ("test").
set -euo pipefail
cd "$(dirname "$0")"

packages=(g++ cmake ninja-build ccache pkg-config
          qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libgl-dev
          libsqlite3-dev googletest libgtest-dev clang-format cups-client
          libkainjow-mustache-dev postgresql libqt6sql6-psql qt6-charts-dev
          libzint-dev)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi

jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"

case "${1:-run}" in
  run)
    exec build/app/orvane24 ;;
  test)
    cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs" ;;
  *)
    echo "usage: $0 [run|test]" >&2; exit 2 ;;
esac
