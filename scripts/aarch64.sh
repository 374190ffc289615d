#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds the six programs for 64-bit ARM Linux without Qt, statically, into
# build/aarch64/bin/ with Debian's cross compiler; the extended arithmetic is
# the software type there (no x87).
#   scripts/aarch64.sh          build
#   scripts/aarch64.sh --test   also, under qemu: the Qt-free tests, the README's
#                               examples and field tables, and a byte-for-byte
#                               comparison with the x86-64 programs (batch rows,
#                               sweeps, single runs, both decimal separators)
# The x86-64 programs compared with: CALC_X86_BIN, else build/console/bin (built
# here when missing, as the test command's build without a toolkit does).
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/lib/steps.sh
test_flag_from "$@"

scripts/install-deps.sh build aarch64

root=$PWD
out=$root/build/aarch64
jobs=${CALC_JOBS:-2}
sysroot=/usr/aarch64-linux-gnu

launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
tests=OFF
if ((run_tests)); then tests=ON; fi
cmake -S "$root" -B "$out/cmake" --toolchain "$root/cmake/aarch64-linux-gnu.cmake" -DCMAKE_BUILD_TYPE=Release \
  -DCALC_GUI=OFF -DCALC_BUILD_TESTS=$tests -DCALC_QUICK_TESTS=ON -DCALC_WARNINGS_AS_ERRORS=ON -DCALC_MAN_PAGES=OFF \
  -DCSV_LIBRARY=/usr/lib/aarch64-linux-gnu/libcsv.a "${launcher[@]}" >/dev/null
nice cmake --build "$out/cmake" -j"$jobs"

mapfile -t programs <"$out/cmake/programs.txt"
mkdir -p "$out/bin" "$out/run"
for program in "${programs[@]}"; do
  aarch64-linux-gnu-strip -o "$out/bin/$program" "$out/cmake/bin/$program"
  # Without binfmt_misc the host cannot start an ARM program itself: these
  # stand-ins start it under qemu, for scripts and for tests that run programs.
  printf '#!/bin/sh\nexec qemu-aarch64 -L %s "%s" "$@"\n' "$sysroot" "$out/bin/$program" >"$out/run/$program"
  chmod +x "$out/run/$program"
done
echo "built: ${programs[*]} in $out/bin"
((run_tests)) || exit 0

# Each test program runs once with all its cases; the cases that send signals
# to, limit or pipe into a child process are left to the x86-64 stages, since
# qemu-user relays those differently.
qemu_tests() {
  local skip=(
    HeadlessFaults.FailedOutputIsReported HeadlessFaults.StandardOutputPastTheFileSizeLimitIsReported
    HeadlessFaults.StreamNamesWriteIntoTheStreams BatchProgram.AnInterruptedRunLeavesNoOutputFile
    BatchProgram.RowsFromAPipeComeOutAsTheyArrive BatchProgram.ASignalEndsARunThatWaitsForInput
    BatchProgram.ASignalEndsARunThatWaitsToWrite
  )
  local IFS=:
  GTEST_FILTER="-${skip[*]}" CALC_BIN_DIR=$out/run ctest --test-dir "$out/cmake" --output-on-failure -j"$jobs" \
    -E '^readme_field_tables$'
}
step "Qt-free tests under qemu" qemu_tests
step "README field tables" scripts/readme-field-tables.sh --check "$out/run" "${programs[@]}"
step "README examples" scripts/readme-examples.sh "$out/run"

x86=${CALC_X86_BIN:-$root/build/console/bin}
if [[ ! -x $x86/battlecalc ]]; then
  cmake -S "$root" -B "$root/build/console" -DCMAKE_BUILD_TYPE=Release -DCALC_GUI=OFF -DCALC_BUILD_TESTS=OFF \
    -DCALC_WARNINGS_AS_ERRORS=ON "${launcher[@]}" >/dev/null
  nice cmake --build "$root/build/console" -j"$jobs"
fi
step "same bytes as x86-64" scripts/compare-builds.sh "$x86" "$out/run"

steps_passed
