#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders each calculator's window, with a worked example filled in, to
# docs/screenshots/ through the programs' own --screenshot. Needs a build:
# scripts/screenshots.sh [BUILD [OUT RUNNER...]]
# BUILD defaults to build/release; a Windows build's console programs
# (PROGRAM.com) run through RUNNER, e.g. wine, into OUT (docs/screenshots/windows).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
bin=$build/bin
out=${2:-docs/screenshots}
runner=("${@:3}")
mkdir -p "$out"
export LC_ALL=C
mapfile -t programs <"$build/programs.txt"

# shot PROGRAM ARGS...: the window of a program that this build made.
shot() {
  local program=$1
  shift
  if [[ " ${programs[*]} " == *" $program "* ]]; then
    local path=$bin/$program
    if [[ -e $path.com ]]; then path=$path.com; fi
    "${runner[@]}" "$path" "$@" --screenshot "$out/$program.png"
  fi
}

shot battlecalc --set Edit1=100 --set Edit2=10 --set Edit3=1 --set Edit37=150 --set Edit38=50 \
  --set Edit39=50 --set Edit40=5 --set Edit41=1 --set Edit75=200 --set Edit76=100 --press Button1 \
  --print Edit77
shot scalingcalc --set Edit1=2.5 --set Edit2=120 --set Edit4=150 --press Button1 \
  --print Edit3
shot outputcalc --set Edit1=7 --set Edit2=1.5 --set Edit3=0.7 --press Button1 \
  --print Edit25
shot crewlosscalc --set Edit1=10 --set Edit2=1 --set Edit4=1 --set Edit5=2 --set Edit6=2 --set Edit7=0.5 \
  --press Button1 --print Edit8
shot hitpointcalc --set Edit1=1000000 --set Edit8=0.7 --press Button1 \
  --print Edit2
shot colorcalc --set Edit1=128 --set Edit2=51 --set Edit3=255 --press Button1 \
  --print Edit4
