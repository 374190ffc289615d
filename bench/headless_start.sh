#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A headless press of each program against a bare Qt window's start, in one run:
# the median wall time of RUNS starts of each, taken in turn so that a busy
# machine slows both alike, and their ratio. The goal is a ratio of at most 0.3.
# The yardstick is bench/bare_qt_window (an empty QWidget shown and the event
# loop turned once); both run on Qt's offscreen platform, as a script would.
#   bench/headless_start.sh [BIN_DIR] [BARE_WINDOW] [RUNS]
# BIN_DIR defaults to build/package/bin (the test command's build), BARE_WINDOW to BIN_DIR/../bench/bare_qt_window.
set -euo pipefail
bin=${1:-build/package/bin}
bare=${2:-$bin/../bench/bare_qt_window}
runs=${3:-21}
export LC_ALL=C QT_QPA_PLATFORM=offscreen
mapfile -t programs <"$bin/../programs.txt"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Microseconds one start of the command takes; bash's own clock, so no process
# is started to read it.
micros() {
  local start=$EPOCHREALTIME
  "$@" >/dev/null 2>&1 || true
  local end=$EPOCHREALTIME
  echo $(( (${end/./} - ${start/./}) ))
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

"$bare" >/dev/null 2>&1  # warm the page cache first
printf '%-13s %12s %12s %7s  %s\n' program "press (ms)" "window (ms)" ratio "Qt libraries mapped"
worst=0
for program in "${programs[@]}"; do
  "$bin/$program" --press Button1 >/dev/null 2>&1 || true
  : >"$work/press"
  : >"$work/window"
  for ((i = 0; i < runs; i++)); do
    micros "$bin/$program" --press Button1 >>"$work/press"
    micros "$bare" >>"$work/window"
  done
  press=$(median <"$work/press")
  window=$(median <"$work/window")
  qt=$(LD_DEBUG=files "$bin/$program" --press Button1 2>&1 >/dev/null | { grep -o 'file=libQt6[^ ]*' || true; } | sort -u | wc -l)
  ratio=$(awk -v p="$press" -v w="$window" 'BEGIN { printf "%.3f", p / w }')
  worst=$(awk -v a="$worst" -v b="$ratio" 'BEGIN { print (b > a ? b : a) }')
  printf '%-13s %12.2f %12.2f %7s  %s\n' "$program" "$(awk -v v="$press" 'BEGIN { print v / 1000 }')" \
    "$(awk -v v="$window" 'BEGIN { print v / 1000 }')" "$ratio" "$qt"
done
awk -v w="$worst" 'BEGIN { printf "worst ratio %.3f (goal: at most 0.3): %s\n", w, (w <= 0.3 ? "met" : "missed") }'
