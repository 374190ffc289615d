#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds and runs every test twice: an optimised build and an address/undefined
# behaviour sanitizer build, both with warnings as errors. Builds once more as a
# packager does (Release, -O3), tests and benchmarks included, since GCC warns
# differently there. Then fuzzes the number reader, the argument list and the
# input set reader for a minute each, and checks the Debian
# package with lintian. Benchmarks are built, not run.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh runtime build test
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCALC_BUILD_TESTS=ON -DCALC_BUILD_BENCHMARKS=ON \
  -DCALC_WARNINGS_AS_ERRORS=ON
cmake --build build/release -j"$jobs"
ctest --test-dir build/release --output-on-failure -j"$jobs"

cmake -S . -B build/o3 -DCMAKE_BUILD_TYPE=Release -DCALC_BUILD_TESTS=ON -DCALC_BUILD_BENCHMARKS=ON \
  -DCALC_WARNINGS_AS_ERRORS=ON
cmake --build build/o3 -j"$jobs"

cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCALC_BUILD_TESTS=ON -DCALC_BUILD_BENCHMARKS=OFF \
  -DCALC_WARNINGS_AS_ERRORS=ON -DCALC_SANITIZE=address,undefined
cmake --build build/sanitize -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build/sanitize --output-on-failure -j"$jobs"

scripts/fuzz.sh
scripts/check-package.sh
echo "All tests passed."
