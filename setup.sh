#!/usr/bin/env bash
# Installs what the build needs (Debian packages), builds, and then either
# starts the program ("run", the default) or runs the tests ("test").
set -euo pipefail
cd "$(dirname "$0")"

packages=(g++ cmake ninja-build ccache pkg-config
          qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libgl-dev
          libsqlite3-dev googletest libgtest-dev clang-format cups-client
          libkainjow-mustache-dev postgresql libqt6sql6-psql qt6-charts-dev
          libzint-dev libxlsxwriter-dev
          xvfb openbox libx11-dev libxtst-dev libxcb1-dev)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi

# Sets cpu_seconds to the processor seconds (user and system) of this
# script's finished child processes so far. (times runs in this shell: in a
# command substitution it would see only the subshell's children.)
read_child_cpu() {
  local file
  file=$(mktemp)
  times >"$file"
  cpu_seconds=$(awk 'NR == 2 { s = 0
    for (i = 1; i <= 2; i++) { split($i, t, "m"); sub("s", "", t[2]); s += t[1] * 60 + t[2] }
    printf "%.0f", s }' "$file")
  rm -f "$file"
}

jobs=$(nproc 2>/dev/null || echo 2)
build_start=$SECONDS
read_child_cpu
before_build_cpu=$cpu_seconds
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"
build_wall=$((SECONDS - build_start))
read_child_cpu
build_cpu=$((cpu_seconds - before_build_cpu))

case "${1:-run}" in
  run)
    exec build/app/orvane24 ;;
  test)
    tests_start=$SECONDS
    status=0
    (cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs") || status=$?
    tests_wall=$((SECONDS - tests_start))
    read_child_cpu
    tests_cpu=$((cpu_seconds - before_build_cpu - build_cpu))
    echo "Wall time: build ${build_wall} s (${build_cpu} processor s)," \
      "tests ${tests_wall} s (${tests_cpu} processor s), on ${jobs} jobs"
    exit "$status" ;;
  *)
    echo "usage: $0 [run|test]" >&2; exit 2 ;;
esac
