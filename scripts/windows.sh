#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds the six programs for Windows x86-64 (PROGRAM.exe, the window, and
# PROGRAM.com, its console twin) with Debian's MinGW-w64, static, into
# build/windows/bin/, and zips them with the licence and a read-me
# (build/windows/unit-balance-calculators-VERSION-windows-x86_64.zip), and builds
# the installer beside it (…-setup.exe).
#   scripts/windows.sh          build and zip
#   scripts/windows.sh --test   also build the Qt-free tests and run them, an
#                               end-to-end comparison with the Linux build and the
#                               windows' test on a virtual display, under Wine
# libcsv has no MinGW build in Debian: it is compiled from Debian's own source
# package, fetched through a deb-src entry signed by the archive keyring.
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/lib/steps.sh
test_flag_from "$@"

scripts/install-deps.sh build windows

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

# --- GoogleTest from Debian's source, for the tests -----------------------
toolchain=$root/cmake/mingw-w64-x86_64.cmake
if ((run_tests)) && [[ ! -f $prefix/lib/libgtest.a ]]; then
  cmake -S /usr/src/googletest -B "$out/googletest" --toolchain "$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCALC_WINDOWS_PREFIX="$prefix" -Dgtest_disable_pthreads=OFF >/dev/null
  nice cmake --build "$out/googletest" -j"$jobs" >/dev/null
  cmake --install "$out/googletest" >/dev/null
fi

# --- the programs ------------------------------------------------------------
# ccache, where the machine has it, shares objects between builds.
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
tests=OFF
if ((run_tests)); then tests=ON; fi
started=$SECONDS
cmake -S "$root" -B "$out/cmake" --toolchain "$toolchain" -DCMAKE_BUILD_TYPE=Release -DCALC_GUI=OFF \
  -DCALC_WINDOWS_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCALC_BUILD_TESTS=$tests -DCALC_QUICK_TESTS=ON \
  -DCALC_WARNINGS_AS_ERRORS=ON -DCALC_MAN_PAGES=OFF "${launcher[@]}" >/dev/null
nice cmake --build "$out/cmake" -j"$jobs"
mkdir -p "$out/bin"
mapfile -t programs <"$out/cmake/programs.txt"
for program in "${programs[@]}"; do
  # The windowed program and its console twin (cmake/Win32Programs.cmake).
  for suffix in exe com; do
    "$triplet-strip" -o "$out/bin/$program.$suffix" "$out/cmake/bin/$program.$suffix"
  done
done
echo "Windows build: $((SECONDS - started)) s"

# --- the zip: the six programs, the licence, a read-me ------------------------
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$out/cmake/CMakeCache.txt")
name=unit-balance-calculators-$version-windows-x86_64
stage=$out/zip/$name
rm -rf "$out/zip" && mkdir -p "$stage"
for program in "${programs[@]}"; do cp "$out/bin/$program.exe" "$out/bin/$program.com" "$stage/"; done
# Windows' own editors want CRLF in the text files.
sed 's/$/\r/' LICENSE >"$stage/LICENSE.txt"
# The read-me ends with every field's key: the README's tables, which a test
# holds to the field tables (--list-fields), as plain text.
{
  sed "s/@VERSION@/$version/" desktop/windows/README-windows.txt
  echo
  echo "Field names"
  echo "==========="
  echo
  echo "Each program's fields: key, layout name, kind (a result only a button writes), name."
  awk '/^## Field names/ { on = 1; next } on && /^## / { exit } on && /^### / { shown = 1 } shown' README.md |
    sed -e '/^<!--/d' -e '/^|---/d' -e 's/^### //' -e 's/^| //; s/ |$//; s/ | /  |  /g' -e 's/`//g'
} | sed 's/$/\r/' >"$stage/README.txt"
rm -f "$out/$name.zip"
(cd "$out/zip" && TZ=UTC zip -qrX "$out/$name.zip" "$name")
echo "Windows zip: build/windows/$name.zip"

# --- the installer: the zip's files, Start menu entries, the file types ------
for program in "${programs[@]}"; do  # one line per program: name, input set extension, title
  sed -n "s/^calc_program([a-z]* \($program\) \(\.[a-z0-9]*\) \"\([^\"]*\)\".*/!insertmacro \${PROGRAM} \1 \2 \"\3\"/p" \
    cmake/Programs.cmake
done >"$out/installer-programs.nsh"
makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DPROGRAMS="$out/installer-programs.nsh" \
  -DOUTFILE="$out/$name-setup.exe" desktop/windows/installer.nsi
echo "Windows installer: build/windows/$name-setup.exe"

((run_tests)) || exit 0

# --- the tests, under Wine ---------------------------------------------------
# The Linux programs the Windows ones are compared with: CALC_LINUX_BIN, else the
# test command's packager build when it has them, else built here as
# command-line tools.
linux_bin=${CALC_LINUX_BIN:-}
if [[ -z $linux_bin && -x build/package/bin/colorcalc ]]; then linux_bin=$root/build/package/bin; fi
if [[ -z $linux_bin ]]; then
  cmake -S "$root" -B "$out/linux" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCALC_GUI=OFF -DCALC_BUILD_TESTS=OFF \
    -DCALC_WARNINGS_AS_ERRORS=ON -DCALC_MAN_PAGES=OFF "${launcher[@]}" >/dev/null
  nice cmake --build "$out/linux" -j"$jobs" --target "${programs[@]}" >/dev/null
  linux_bin=$out/linux/bin
fi

export WINEPREFIX=$out/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" DISPLAY=
wine=/usr/lib/wine/wine64
started=$SECONDS
"$wine" wineboot --init </dev/null >/dev/null 2>&1  # its services must not hold our output open
echo "Wine prefix ready: $((SECONDS - started)) s"
# One Wine server for all the runs, instead of one started per program.
/usr/lib/wine/wineserver -p 2>/dev/null || true  # already running: that one serves
trap '/usr/lib/wine/wineserver -k || true' EXIT
started=$SECONDS
# Wine's server now and then drops a client starting while another ends
# ("wine client error: recvmsg: Connection reset by peer"); such a test passes
# when run again (up to three times), where a real fault fails every time.
step "unit tests" ctest --test-dir "$out/cmake" -j"$jobs" --output-on-failure --repeat until-pass:3
step "README examples" env WINE="$wine" scripts/readme-examples.sh --wine "$out/bin"
step "Linux comparison" scripts/windows-compare.sh "$linux_bin" "$out/bin" "$wine"
step "installer" scripts/windows-installer-test.sh "$out/$name-setup.exe" "$wine"
# The six windows on a display of their own, a few minutes at most. Wine's
# desktop process was started without a display by the runs above: a new
# server starts one with it.
/usr/lib/wine/wineserver -k 2>/dev/null || true
# As the unit tests, the windows run up to three times: under Wine a window now
# and then misses a message on a fresh display, where a real fault fails every time.
window_tests() {
  local run
  for run in 1 2 3; do
    ((run == 1)) || { /usr/lib/wine/wineserver -k 2>/dev/null || true; echo "window tests: run $run"; }
    scripts/with-virtual-display.sh 300 "$wine" "$out/cmake/frame/win32/win32_window_test.exe" --gtest_brief=1 &&
      return 0
  done
  return 1
}
step "windows" window_tests
echo "Wine tests: $((SECONDS - started)) s"
steps_passed
