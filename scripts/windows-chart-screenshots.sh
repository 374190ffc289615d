#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows chart window as a user opens it (the input set opened, F5, then
# View > Chart with Ctrl+G), captured on the display. Run under a display with a
# window manager and Wine, e.g.:
#   WINEPREFIX=$PWD/build/windows/wine scripts/with-virtual-display.sh 300 \
#     scripts/windows-chart-screenshots.sh build/windows/cmake docs/screenshots/windows
set -euo pipefail
cd "$(dirname "$0")/.."
bin=$(cd "${1:?usage: $0 BUILD OUT}/bin" && pwd)
out=$(mkdir -p "${2:?usage: $0 BUILD OUT}" && cd "$2" && pwd)
wine=${WINE:-/usr/lib/wine/wine64}
export LC_ALL=C WINEDEBUG=-all
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
readme_battle=(--set unit1.weapon1.damage=100 --set unit1.weapon1.reload=10 --set unit1.weapon1.hit_chance=1
  --set unit1.hull=150 --set unit1.shields=50 --set unit2.weapon1.damage=50 --set unit2.weapon1.reload=5
  --set unit2.weapon1.hit_chance=1 --set unit2.hull=200 --set unit2.shields=100)

# window NAME: the id of the first shown window whose title has NAME, waiting for it.
window() {
  local id
  for _ in {1..100}; do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1) && [[ -n $id ]] && { echo "$id"; return; }
    sleep 0.2
  done
  echo "no window named '$1'" >&2
  return 1
}

# shot PROGRAM OUT.png KEYS... -- SETTINGS...: the program's chart after F5, Ctrl+G and the keys.
shot() {
  local program=$1 png=$2 keys=()
  shift 2
  while [[ $1 != -- ]]; do keys+=("$1"); shift; done
  shift
  "$wine" "$bin/$program.com" "$@" --save "$work/$program.set" >/dev/null
  "$wine" "$bin/$program.exe" "$work/$program.set" &
  local run=$! calculator chart
  calculator=$(window "$program.set")
  xdotool windowactivate --sync "$calculator" key F5 sleep 0.5 key ctrl+g
  chart=$(window ": chart")
  xdotool windowsize --sync "$chart" 820 560
  for key in "${keys[@]}"; do xdotool key "$key"; sleep 0.3; done
  sleep 1
  import -window "$chart" "$out/$png"
  kill "$run" 2>/dev/null || true
  wait "$run" 2>/dev/null || true
  echo "$out/$png"
}

shot battlecalc battlecalc-chart.png -- "${readme_battle[@]}"
shot battlecalc battlecalc-chart-log.png ctrl+l -- "${readme_battle[@]}" --set unit1.hull=1e8 --set unit1.shields=5e7 \
  --set unit2.hull=1e8 --set unit2.shields=1e7
shot outputcalc outputcalc-chart.png -- --set weapon1.damage=7 --set weapon1.reload=1.5 --set weapon1.hit_chance=0.7 \
  --set weapon2.damage=20 --set weapon2.reload=4 --set weapon2.hit_chance=0.5
shot crewlosscalc crewlosscalc-chart.png -- --set Edit1=10 --set Edit2=1 --set Edit4=1 --set Edit5=2 --set Edit6=2 \
  --set Edit7=0.5
