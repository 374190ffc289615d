#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the calculators and starts one: scripts/run.sh [PROGRAM] [options...]
# PROGRAM is one of those listed in cmake/Programs.cmake (default battlecalc).
set -euo pipefail
cd "$(dirname "$0")/.."

program=${1:-battlecalc}
shift || true

scripts/install-deps.sh build runtime
build=build/app
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCALC_BUILD_TESTS=OFF -DCALC_BUILD_BENCHMARKS=OFF >/dev/null
mapfile -t programs <"$build/programs.txt"
if [[ " ${programs[*]} " != *" $program "* ]]; then
  echo "unknown calculator '$program'; choose one of: ${programs[*]}" >&2
  exit 2
fi
cmake --build "$build" -j"$(nproc)" --target "$program"
exec "$build/bin/$program" "$@"
