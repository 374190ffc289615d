#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every command-line example of the README (the "$ " lines of its sh blocks)
# with the programs of BIN_DIR and compares what they print with what the README
# shows; a "…" line ends the part of the output that is compared.
#   scripts/readme-examples.sh BIN_DIR            the programs as built here
#   scripts/readme-examples.sh --wine BIN_DIR     PROGRAM.com (else .exe) under Wine (line ends CRLF);
#                                                 WINE names the loader (default: wine)
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
wine=no
if [[ ${1:-} == --wine ]]; then wine=yes; shift; fi
bin=$(cd "${1:?usage: $0 [--wine] BIN_DIR}" && pwd)
programs=(battlecalc scalingcalc outputcalc crewlosscalc hitpointcalc colorcalc)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# One file per example: the command, then its expected output.
awk -v dir="$work" '
  /^```sh/ { block = 1; current = 0; next }
  /^```/ { block = 0; command = 0; current = 0; next }
  !block { next }
  /^\$ / { n++; current = n; command = 1; sub(/^\$ /, ""); print > (dir "/" n ".cmd"); printf "" > (dir "/" n ".out");
           if (!/\\$/) command = 0; next }
  command { print > (dir "/" n ".cmd"); if (!/\\$/) command = 0; next }
  current { print > (dir "/" n ".out") }
' "$root/README.md"

# The example's commands name the programs plainly; these stand for them.
prelude=$work/prelude.sh
# On Windows the console twin (PROGRAM.com) is what a command line runs; a build
# without windows has PROGRAM.exe only.
suffix=com
[[ -e $bin/battlecalc.com ]] || suffix=exe
for program in "${programs[@]}"; do
  if [[ $wine == yes ]]; then
    echo "$program() { ${WINE:-wine} \"$bin/$program.$suffix\" \"\$@\" | tr -d '\\r'; return \${PIPESTATUS[0]}; }"
  else
    echo "$program() { \"$bin/$program\" \"\$@\"; }"
  fi
done >"$prelude"

passed=0 failed=0
for cmd in $(ls "$work"/*.cmd | sort -V); do
  expected=${cmd%.cmd}.out
  actual=${cmd%.cmd}.actual
  # The shell's own note about a locale that was never generated is not the program's.
  # No standard input: an example that reads it says so with a pipe.
  (cd "$work" && source "$prelude" && source "$cmd") </dev/null 2>&1 | grep -v 'warning: setlocale: ' >"$actual"
  if grep -qx '…' "$expected"; then
    lines=$(($(grep -nx '…' "$expected" | head -1 | cut -d: -f1) - 1))
    cmp -s <(head -n "$lines" "$expected") <(head -n "$lines" "$actual")
  else
    cmp -s "$expected" "$actual"
  fi
  if (($? == 0)); then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "README example $(basename "$cmd" .cmd) differs: $(head -1 "$cmd")"
    diff "$expected" "$actual" | head -20
  fi
done
echo "README examples: $passed passed, $failed failed"
((failed == 0))
