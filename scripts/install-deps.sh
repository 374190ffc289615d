#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what the calculators need on Debian 12, by set:
#   scripts/install-deps.sh [runtime] [build] [test] [windows] [aarch64]   (no argument: the first three)
# runtime: what the installed programs load; build: compilers, headers and the
# tools the package build runs; test: test and benchmark libraries, clang for the
# fuzzer, a virtual display and the checkers of the desktop files and package;
# windows: the MinGW-w64 cross compiler, the icon maker, zip, NSIS for the
# installer, the source-package tools for libcsv, and Wine and GoogleTest's source for the tests, with a virtual
# display and a window manager for the windows' test (scripts/windows.sh);
# aarch64: the 64-bit ARM cross compiler, qemu to run its programs, and libcsv and
# GoogleTest for arm64 from Debian's multiarch archive (scripts/aarch64.sh).
# Asks apt only for what is missing, so a prepared machine starts at once.
set -euo pipefail

runtime=(
  libqt6widgets6 libqt6charts6 libqt6svg6 qt6-qpa-plugins libcsv3 locales
  fonts-liberation2 fonts-dejavu-core
)
build=(
  cmake g++ make pkgconf
  qt6-base-dev libgl-dev libqt6opengl6-dev qt6-charts-dev qt6-svg-dev libcsv-dev
  help2man dpkg-dev file
)
test=(
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  xvfb xauth openbox xdotool imagemagick
  desktop-file-utils appstream shared-mime-info lintian man-db
)
windows=(
  g++-mingw-w64-x86-64-posix imagemagick zip nsis dpkg-dev wine wine64 googletest xvfb openbox
)
aarch64=(
  g++-aarch64-linux-gnu qemu-user libcsv-dev:arm64 libgtest-dev:arm64 libgmock-dev:arm64
)

sets=("$@")
if ((${#sets[@]} == 0)); then sets=(runtime build test); fi
packages=()
for set in "${sets[@]}"; do
  case "$set" in
    runtime) packages+=("${runtime[@]}") ;;
    build) packages+=("${build[@]}") ;;
    test) packages+=("${test[@]}") ;;
    windows) packages+=("${windows[@]}") ;;
    aarch64) packages+=("${aarch64[@]}") ;;
    *) echo "usage: $0 [runtime] [build] [test] [windows] [aarch64]: no set '$set'" >&2; exit 2 ;;
  esac
done

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if ((${#missing[@]} > 0)); then
  sudo=()
  if [[ $(id -u) -ne 0 ]]; then sudo=(sudo); fi
  # Packages of another architecture come from its multiarch archive.
  if printf '%s\n' "${missing[@]}" | grep -q ':arm64$' && ! dpkg --print-foreign-architectures | grep -qx arm64; then
    "${sudo[@]}" dpkg --add-architecture arm64
  fi
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
