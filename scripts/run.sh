#!/usr/bin/env bash
# Builds the calculators and starts one: scripts/run.sh [battlecalc|scalingcalc|
# outputcalc|crewlosscalc|hitpointcalc|colorcalc] [options...]
set -euo pipefail
cd "$(dirname "$0")/.."

program=${1:-battlecalc}
shift || true
case "$program" in
  battlecalc|scalingcalc|outputcalc|crewlosscalc|hitpointcalc|colorcalc) ;;
  *) echo "unknown calculator '$program'" >&2; exit 2 ;;
esac

scripts/install-deps.sh
cmake -S . -B build/app -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCALC_BUILD_TESTS=OFF -DCALC_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build/app -j"$(nproc)" --target "$program"
exec build/app/bin/"$program" "$@"
