#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes, each for a minute in its own clang build tree: the number reader, the
# headless argument list, the NAME=TEXT line reader of input sets, the CSV
# reader and the header binding of batch runs.
#   scripts/fuzz.sh [TARGET...]     (default: all five)
# FUZZ_SECONDS changes the time per target. The corpora stay in the build tree,
# so a second run goes on from where the first stopped.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/fuzz
seconds=${FUZZ_SECONDS:-60}
targets=("$@")
if [[ ${#targets[@]} -eq 0 ]]; then
  targets=(parse_number_fuzz headless_args_fuzz input_set_fuzz csv_reader_fuzz batch_header_fuzz)
fi

CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCALC_BUILD_TESTS=ON -DCALC_BUILD_BENCHMARKS=OFF -DCALC_WARNINGS_AS_ERRORS=ON -DCALC_SUBSYSTEMS=
cmake --build "$build" --target "${targets[@]}" -j"$(nproc)"

# Absolute paths: the argument fuzzer works in a folder of its own.
root=$PWD
for target in "${targets[@]}"; do
  name=${target%_fuzz}
  corpus=$root/$build/${name}_corpus
  mkdir -p "$corpus"
  echo "== $target: ${seconds} s"
  "$root/$build/bin/$target" -max_total_time="$seconds" -max_len=8192 -timeout=5 -print_final_stats=1 \
    -artifact_prefix="$root/$build/" -dict="$root/frame/fuzz/$name.dict" "$corpus"
done
