#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Two builds of the programs must print the same bytes: batch runs over random
# rows, sweeps, and random single runs, each under both decimal separators, with
# the same exit status. Used for the ARM build against x86-64, and for the
# software extended type against the x87.
#   scripts/compare-builds.sh A_BIN B_BIN [ROWS]     ROWS per batch (default 300)
# Prints one line per failed check and "N passed, N failed"; exit status 1 on any failure.
set -euo pipefail

if [[ $# -lt 2 ]]; then
  echo "usage: $0 A_BIN B_BIN [ROWS]" >&2
  exit 2
fi
a=$(cd "$1" && pwd)
b=$(cd "$2" && pwd)
rows=${3:-300}
programs=(battlecalc scalingcalc outputcalc crewlosscalc hitpointcalc colorcalc)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

passed=0
failed=0
locale=C  # the programs' locale: C for the dot, de_DE.UTF-8 for the comma
# same DESCRIPTION PROGRAM ARGS...: both builds, output and exit status compared.
same() {
  local description=$1 program=$2 status_a=0 status_b=0
  shift 2
  env LC_ALL="$locale" "$a/$program" "$@" >"$work/a.out" 2>&1 </dev/null || status_a=$?
  env LC_ALL="$locale" "$b/$program" "$@" >"$work/b.out" 2>&1 </dev/null || status_b=$?
  if [[ $status_a == "$status_b" ]] && cmp -s "$work/a.out" "$work/b.out"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAILED: $description ($program $*): exit $status_a and $status_b"
    diff "$work/a.out" "$work/b.out" | head -5
  fi
}

# Number texts that reach every path: integers, decimals, exponents, signs, the
# float and double limits, denormals, and a few texts that are no number.
numbers_awk='
  function number(   r, t) {
    r = rand()
    if (r < 0.25) return int(rand() * 1000)
    if (r < 0.55) return int(rand() * 100000) / (10 ^ int(rand() * 6))
    if (r < 0.65) return sprintf("%d.%de%d", int(rand() * 10), int(rand() * 1000), int(rand() * 80) - 40)
    if (r < 0.72) return "-" int(rand() * 500) "." int(rand() * 100)
    if (r < 0.76) return "0"
    if (r < 0.80) { t = int(rand() * 4); return t == 0 ? "3.5e38" : t == 1 ? "1e39" : t == 2 ? "1.7e308" : "1e-45" }
    if (r < 0.84) return "1e-" (300 + int(rand() * 30))
    if (r < 0.87) return "x"
    return int(rand() * 60) "." int(rand() * 10)
  }'

# The input keys of a program, from its own field list.
inputs_of() { LC_ALL=C "$a/$1" --list-fields | awk -F'|' '{ gsub(/ /, "", $2); gsub(/ /, "", $4) } $4 == "input" { print $2 }'; }

seed=1
for program in "${programs[@]}"; do
  mapfile -t keys < <(inputs_of "$program")
  # Batch rows, half the cells empty (the field keeps its initial text).
  printf '%s\n' "${keys[@]}" | awk -v rows="$rows" -v seed=$((seed++)) "$numbers_awk"'
    { key[++n] = $0 }
    END {
      srand(seed)
      line = key[1]; for (i = 2; i <= n; ++i) line = line "," key[i]; print line
      for (r = 0; r < rows; ++r) {
        line = ""
        for (i = 1; i <= n; ++i) line = line (i > 1 ? "," : "") (rand() < 0.5 ? number() : "")
        print line
      }
    }' >"$work/dot.csv"
  # The same rows with decimal commas, semicolon-delimited.
  awk -F, -v OFS=';' '{ for (i = 1; i <= NF; ++i) gsub(/\./, ",", $i); $1 = $1; print }' "$work/dot.csv" >"$work/comma.csv"
  for button in Button1 Button2; do
    same "batch, dot, $button" "$program" --batch "$work/dot.csv" --press "$button"
    same "batch, comma, $button" "$program" --batch "$work/comma.csv" --decimal , --press "$button"
  done

  # Sweeps over the first inputs: one long, and a grid of two.
  same "sweep" "$program" --sweep "${keys[0]}=0.5:150:0.7"
  same "sweep, comma" "$program" --sweep "${keys[0]}=-3,25:40:0,35" --decimal ,
  if ((${#keys[@]} > 2)); then
    same "two sweeps" "$program" --sweep "${keys[1]}=0.1:3:0.3" --sweep "${keys[2]}=1:100:4.5" --set "${keys[0]}=17.25"
  fi

  # Single runs: a few random inputs, one button, in both locales.
  mapfile -t runs < <(printf '%s\n' "${keys[@]}" | awk -v seed=$((seed++)) "$numbers_awk"'
    { key[++n] = $0 }
    END {
      srand(seed)
      for (r = 0; r < 12; ++r) {
        dot = comma = "--press Button" (1 + int(rand() * 2))
        for (i = 1; i <= n; ++i) if (rand() < 0.6) {
          v = number(); dot = dot " --set " key[i] "=" v; gsub(/\./, ",", v); comma = comma " --set " key[i] "=" v
        }
        print dot "\t" comma
      }
    }')
  for run in "${runs[@]}"; do
    read -ra args <<<"${run%%$'\t'*}"
    locale=C same "single run" "$program" "${args[@]}"
    read -ra args <<<"${run#*$'\t'}"
    locale=de_DE.UTF-8 same "single run, comma" "$program" "${args[@]}"
  done
done

echo "$passed passed, $failed failed"
((failed == 0))
