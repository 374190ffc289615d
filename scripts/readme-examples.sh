#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every command-line example of the README (the "$ " lines of its sh
# blocks) against built programs and checks each prints what the README shows.
#   scripts/readme-examples.sh BIN_DIR [RUNNER...]
# BIN_DIR holds the programs (PROGRAM, PROGRAM.com or PROGRAM.exe); RUNNER is put before each
# (e.g. wine64 for the Windows build). Standard error is shown with standard
# output, as in a terminal; a "…" line ends what is compared of an output.
# Prints one line per example and "N passed, N failed"; exit status 1 on any failure.
set -euo pipefail

if [[ $# -lt 1 ]]; then
  echo "usage: $0 BIN_DIR [RUNNER...]" >&2
  exit 2
fi
bin=$(cd "$1" && pwd)
shift
runner=("$@")
readme=${README:-$(dirname "$0")/../README.md}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Each program name runs the build's program through the runner.
for program in battlecalc scalingcalc outputcalc crewlosscalc hitpointcalc colorcalc; do
  executable=$bin/$program
  # On Windows the console twin is what a command line runs (PROGRAM.com).
  [[ -e $executable ]] || executable=$bin/$program.com
  [[ -e $executable ]] || executable=$bin/$program.exe
  eval "$program() { ${runner[*]@Q} ${executable@Q} \"\$@\"; }"
done

# The examples, one file each: the command (continuation lines joined), then
# what it prints.
awk -v dir="$work" '
  /^```sh$/ { block = 1; file = ""; next }
  /^```$/ { block = 0; next }
  !block { next }
  /^\$ / { n++; file = sprintf("%s/%03d", dir, n); command = substr($0, 3)
           while (command ~ /\\$/ && (getline line) > 0) command = substr(command, 1, length(command) - 1) line
           print command > (file ".command"); printf "" > (file ".expected"); next }
  file { print > (file ".expected") }
' "$readme"

passed=0
failed=0
for command_file in "$work"/*.command; do
  example=${command_file%.command}
  command=$(<"$command_file")
  # Lines up to a "…" are compared; the rest of a long output is left out.
  expected=$(sed '/^…$/,$d' "$example.expected")
  lines=$(wc -l <<<"$expected")
  # The shell's own note on a locale the machine has not generated is no output.
  actual=$(cd "$work" && eval "$command" 2>&1 </dev/null | tr -d '\r' | grep -v ': setlocale: ' | head -n "$lines" || true)
  if [[ $actual == "$expected" ]]; then
    passed=$((passed + 1))
    echo "ok: $command"
  else
    failed=$((failed + 1))
    echo "FAILED: $command"
    diff <(echo "$expected") <(echo "$actual") | sed 's/^/  /' || true
  fi
done
echo "README examples: $passed passed, $failed failed"
((failed == 0))
