#!/usr/bin/env bash
# Fuzzes the number reader for a minute in its own clang build tree.
# FUZZ_SECONDS changes the run time; the corpus stays in the build tree, so a
# second run goes on from where the first stopped.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/fuzz
seconds=${FUZZ_SECONDS:-60}

CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCALC_BUILD_TESTS=ON -DCALC_BUILD_BENCHMARKS=OFF -DCALC_WARNINGS_AS_ERRORS=ON -DCALC_SUBSYSTEMS=
cmake --build "$build" --target parse_number_fuzz -j"$(nproc)"

corpus=$build/parse_number_corpus
mkdir -p "$corpus"
"$build/bin/parse_number_fuzz" -max_total_time="$seconds" -max_len=8192 -timeout=5 -print_final_stats=1 \
  -dict=frame/fuzz/parse_number.dict "$corpus"
