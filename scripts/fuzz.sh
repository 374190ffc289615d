#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes, each for 40 s (one per core at a time) in its own clang build tree:
# the number reader, the headless argument list, the NAME=TEXT line reader of
# input sets, the CSV reader and the header binding of batch runs.
#   scripts/fuzz.sh [TARGET...]     (default: all five)
# FUZZ_SECONDS changes the time per target. The corpora stay in the build tree,
# so a second run goes on from where the first stopped.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/fuzz
seconds=${FUZZ_SECONDS:-40}
targets=("$@")
if [[ ${#targets[@]} -eq 0 ]]; then
  targets=(parse_number_fuzz headless_args_fuzz input_set_fuzz csv_reader_fuzz batch_header_fuzz)
fi

CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCALC_BUILD_TESTS=ON -DCALC_BUILD_BENCHMARKS=OFF -DCALC_WARNINGS_AS_ERRORS=ON -DCALC_SUBSYSTEMS=
cmake --build "$build" --target "${targets[@]}" -j"$(nproc)"

# Absolute paths: the argument fuzzer works in a folder of its own.
root=$PWD
fuzz_one() {  # fuzz_one TARGET: one fuzzer on one core, its output in its log
  local target=$1 name=${1%_fuzz}
  local corpus=$root/$build/${name}_corpus
  mkdir -p "$corpus"
  "$root/$build/bin/$target" -max_total_time="$seconds" -max_len=8192 -timeout=5 -print_final_stats=1 \
    -artifact_prefix="$root/$build/" -dict="$root/frame/fuzz/$name.dict" "$corpus" >"$root/$build/$target.log" 2>&1
}

# One fuzzer per core at a time: each is single-threaded, so every fuzzer still
# gets its whole time while the stage takes a fraction of it.
declare -A target_of=() failed=()
slots=$(nproc)
finish_one() {
  local pid
  if wait -n -p pid; then failed[${target_of[$pid]}]=0; else failed[${target_of[$pid]}]=1; fi
}
for target in "${targets[@]}"; do
  ((${#target_of[@]} - ${#failed[@]} < slots)) || finish_one
  echo "== $target: ${seconds} s"
  fuzz_one "$target" &
  target_of[$!]=$target
done
while ((${#failed[@]} < ${#targets[@]})); do finish_one; done

status=0
for target in "${targets[@]}"; do
  if ((failed[$target])); then
    echo "== $target FAILED:"
    cat "$root/$build/$target.log"
    status=1
  else
    echo "== $target: $(grep -m1 -o 'Done [0-9]* runs in [0-9]* second(s)' "$root/$build/$target.log" || echo done)"
  fi
done
exit $status
