#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Time and peak memory of colorcalc on inputs built to hurt, for one build or two
# side by side (before and after a change):
#   a 50 MB header without a line end, a 17 MB file with a stray quote in its
#   first row, an input set of 8 million tiny lines (64 MB).
# Each is given as seconds, peak RSS and RSS / input size, with the exit status
# and the first line of standard error.
#   bench/hostile_inputs.sh BIN_DIR [OTHER_BIN_DIR]
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C

awk 'BEGIN { s = sprintf("%1000s", ""); gsub(/ /, "a", s); for (i = 0; i < 50000; i++) printf "%s", s }' > "$work/header.csv"
awk 'BEGIN { print "name,rgb255.red"; print "\"a,1"; for (i = 0; i < 4400000; i++) print "b,2" }' > "$work/quote.csv"
awk 'BEGIN { for (i = 0; i < 8000000; i++) print "Edit1=1" }' > "$work/tiny.set"

run() {  # BIN_DIR LABEL INPUT ARGS...
  local bin=$1 label=$2 input=$3
  shift 3
  local size status
  size=$(stat -c %s "$input")
  status=0
  /usr/bin/time -f '%e %M' -o "$work/time" "$bin/colorcalc" "$@" > /dev/null 2> "$work/err" || status=$?
  read -r seconds kilobytes < <(tail -n 1 "$work/time")  # after a "non-zero status" line
  awk -v l="$label" -v s="$seconds" -v k="$kilobytes" -v n="$size" -v x="$status" -v e="$(head -c 100 "$work/err" | head -n 1)" \
    'BEGIN { printf "  %-26s %7.2f s %8.1f MB RSS %6.2f x input  exit %d  %s\n", l, s, k / 1024, k * 1024 / n, x, e }'
}

for bin in "$@"; do
  echo "$bin"
  run "$bin" "newline-free header" "$work/header.csv" --batch "$work/header.csv"
  run "$bin" "stray quote in row 1" "$work/quote.csv" --batch "$work/quote.csv" --output "$work/out.csv"
  run "$bin" "8M tiny set-file lines" "$work/tiny.set" --load "$work/tiny.set" --print Edit1
done
