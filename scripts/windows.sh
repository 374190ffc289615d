#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds the six programs as Windows x86-64 command-line tools with Debian's
# MinGW-w64, static, into build/windows/bin/, and zips them with the licence and a
# read-me (build/windows/unit-balance-calculators-VERSION-windows-x86_64.zip).
#   scripts/windows.sh          build and zip
#   scripts/windows.sh --test   also build the Qt-free tests and run them, and an
#                               end-to-end comparison with the Linux build, under Wine
# libcsv has no MinGW build in Debian: it is compiled from Debian's own source
# package, fetched through a deb-src entry signed by the archive keyring.
set -euo pipefail
cd "$(dirname "$0")/.."

run_tests=0
case "${1:-}" in
  "") ;;
  --test) run_tests=1 ;;
  *) echo "usage: $0 [--test]" >&2; exit 2 ;;
esac

sets=(build windows)
if ((run_tests)); then sets+=(windows-test); fi
scripts/install-deps.sh "${sets[@]}"

root=$PWD
out=$root/build/windows
prefix=$out/prefix          # libcsv and GoogleTest built for Windows
mkdir -p "$out/src" "$prefix/include" "$prefix/lib"
jobs=${CALC_JOBS:-2}
triplet=x86_64-w64-mingw32

# --- libcsv from Debian's source package -----------------------------------
fetch_libcsv_source() {
  if compgen -G "$out/src/libcsv-*/libcsv.c" >/dev/null; then return; fi
  local list=/etc/apt/sources.list.d/calc-debian-src.sources
  if ! apt-get source --print-uris -qq libcsv >/dev/null 2>&1; then
    local sudo=()
    if [[ $(id -u) -ne 0 ]]; then sudo=(sudo); fi
    printf '%s\n' "Types: deb-src" "URIs: http://deb.debian.org/debian" "Suites: bookworm" \
      "Components: main" "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg" |
      "${sudo[@]}" tee "$list" >/dev/null
    "${sudo[@]}" apt-get update -q
  fi
  (cd "$out/src" && apt-get source -q libcsv)
}

if [[ ! -f $prefix/lib/libcsv.a ]]; then
  fetch_libcsv_source
  csv_dir=$(echo "$out"/src/libcsv-*/)
  "$triplet-gcc-posix" -O2 -c "$csv_dir/libcsv.c" -I"$csv_dir" -o "$out/src/libcsv.o"
  "$triplet-ar" rcs "$prefix/lib/libcsv.a" "$out/src/libcsv.o"
  cp "$csv_dir/csv.h" "$prefix/include/"
fi
