#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds and runs every test, with warnings as errors:
#   1. the packager's build (Release with Debian's hardening flags, tests and
#      benchmarks included): every test, then the Debian package made from this
#      same build and checked with lintian;
#   2. an address/undefined behaviour sanitizer build: every test again;
#   3. the fuzzers of the number reader, the argument list, the input set reader,
#      the CSV reader and the batch header;
#   4. the command-line build without any toolkit (CALC_GUI=OFF), which must print
#      what the packaged programs print;
#   5. the 64-bit ARM build (the software extended type), its Qt-free tests under
#      qemu and a byte-for-byte comparison with stage 4's programs;
#   6. the Windows build, cross-compiled with MinGW-w64, its tests, the installer
#      and the windows under Wine.
# Benchmarks are built, not run. Test programs compile their own sources without
# optimisation (the code they test keeps the build's level). Each stage's wall
# and CPU time is printed at the end; the CPU time says what the stage costs on a
# machine that is not idle.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
stages=()
started=$SECONDS
times_file=$(mktemp)
trap 'rm -f "$times_file"' EXIT
cpu_now=0
read_cpu() {  # sets cpu_now: CPU seconds (user + system) used so far by finished children
  # `times` must run in this shell, never in a $(...) subshell, which has no children of its own.
  times >"$times_file"
  cpu_now=$(awk 'NR == 2 { t = 0; for (i = 1; i <= 2; i++) { split($i, p, /[ms]/); t += p[1] * 60 + p[2] } printf "%d", t }' \
    "$times_file")
}
stage() {  # stage NAME COMMAND...: runs a stage and keeps its wall and CPU time
  local name=$1 begin=$SECONDS cpu_begin
  read_cpu
  cpu_begin=$cpu_now
  shift
  echo "=== $name"
  "$@"
  read_cpu
  stages+=("$(printf '%-28s %4d s wall %5d s CPU' "$name" $((SECONDS - begin)) $((cpu_now - cpu_begin)))")
  echo "=== ${stages[-1]}"
}

install() { scripts/install-deps.sh runtime build test windows; }

packager_build() {
  # Debian's hardening flags (stack protector, fortified functions, read-only
  # relocations), as a Debian package build passes them.
  cmake -S . -B build/package -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
    -DCMAKE_SHARED_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
    -DCMAKE_MODULE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
    -DCALC_BUILD_TESTS=ON -DCALC_QUICK_TESTS=ON -DCALC_BUILD_BENCHMARKS=ON -DCALC_WARNINGS_AS_ERRORS=ON -DCALC_MAN_PAGES=ON \
    -UCALC_SUBSYSTEMS
  cmake --build build/package -j"$jobs"
}
packager_tests() { ctest --test-dir build/package --output-on-failure -j"$jobs"; }

sanitizer_build() {
  # -O1 -g1: the sanitizers' usual level, and line tables enough for their stack
  # traces; it compiles in half the time of -O2 -g.
  cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCALC_BUILD_TESTS=ON -DCALC_QUICK_TESTS=ON \
    -DCALC_BUILD_BENCHMARKS=OFF \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
    -DCALC_WARNINGS_AS_ERRORS=ON -DCALC_SANITIZE=address,undefined
  cmake --build build/sanitize -j"$jobs"
}
sanitizer_tests() {
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
  LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build/sanitize --output-on-failure -j"$jobs"
}

without_toolkit() {
  cmake -S . -B build/console -DCMAKE_BUILD_TYPE=Release -DCALC_GUI=OFF -DCALC_BUILD_TESTS=OFF \
    -DCALC_WARNINGS_AS_ERRORS=ON >/dev/null
  cmake --build build/console -j"$jobs"
  scripts/readme-examples.sh build/console/bin
}

# 64-bit ARM, cross-built, its tests and programs under qemu, compared byte for
# byte with the build without a toolkit.
aarch64() { CALC_X86_BIN=build/console/bin scripts/aarch64.sh --test; }

stage "install" install
stage "packager build" packager_build
stage "packager tests" packager_tests
stage "package check" scripts/check-package.sh build/package
stage "sanitizer build" sanitizer_build
stage "sanitizer tests" sanitizer_tests
stage "fuzzers" scripts/fuzz.sh
stage "build without a toolkit" without_toolkit
stage "aarch64 build and tests" aarch64
if [[ -x scripts/windows.sh ]]; then
  stage "windows build and tests" scripts/windows.sh --test
fi

echo "=== stage times"
printf '%s\n' "${stages[@]}"
printf '%-28s %4d s\n' "total" $((SECONDS - started))
echo "All tests passed."
