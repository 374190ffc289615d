#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Batch rows per second of each calculator, the x87 build beside the build with
# the software extended type, in one go on the same rows:
#   bench/soft_extended_rows.sh HARD_BIN SOFT_BIN [ROWS]     (default 20000 rows)
# e.g. a build configured with -DCALC_SOFT_EXTENDED=ON. Each program runs its
# batch three times per build; the best time counts.
set -euo pipefail
hard=$(cd "${1:?usage: $0 HARD_BIN SOFT_BIN [ROWS]}" && pwd)
soft=$(cd "${2:?usage: $0 HARD_BIN SOFT_BIN [ROWS]}" && pwd)
rows=${3:-20000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

best_seconds() {  # best_seconds PROGRAM CSV: the best of three runs
  local best=
  for _ in 1 2 3; do
    local start end
    start=$(date +%s.%N)
    "$1" --batch "$2" --output "$work/out.csv" >/dev/null 2>&1 || true
    end=$(date +%s.%N)
    best=$(echo "$start $end ${best:-1e9}" | awk '{ t = $2 - $1; print (t < $3 ? t : $3) }')
  done
  echo "$best"
}

printf '%-14s %12s %12s %6s\n' program hard_rows/s soft_rows/s ratio
for program in battlecalc scalingcalc outputcalc crewlosscalc hitpointcalc colorcalc; do
  # Every input filled with an everyday value: the rows a modder's sheet holds.
  LC_ALL=C "$hard/$program" --list-fields |
    awk -F'|' '{ gsub(/ /, "", $2); gsub(/ /, "", $4) } $4 == "input" { print $2 }' |
    awk -v rows="$rows" '
      { key[++n] = $0 }
      END {
        srand(3)
        line = key[1]; for (i = 2; i <= n; ++i) line = line "," key[i]; print line
        for (r = 0; r < rows; ++r) {
          line = ""
          for (i = 1; i <= n; ++i) line = line (i > 1 ? "," : "") (1 + int(rand() * 999)) "." int(rand() * 100)
          print line
        }
      }' >"$work/rows.csv"
  h=$(best_seconds "$hard/$program" "$work/rows.csv")
  s=$(best_seconds "$soft/$program" "$work/rows.csv")
  echo "$program $h $s $rows" | awk '{ printf "%-14s %12.0f %12.0f %6.2f\n", $1, $4 / $2, $4 / $3, $3 / $2 }'
done
