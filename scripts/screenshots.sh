#!/usr/bin/env bash
# Renders each calculator's window, with a worked example filled in, to
# docs/screenshots/ through the programs' own --screenshot. Needs a build:
# scripts/screenshots.sh [build folder, default build/release]
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${1:-build/release}/bin
out=docs/screenshots
mkdir -p "$out"
export LC_ALL=C

"$bin"/battlecalc --set Edit1=100 --set Edit2=10 --set Edit3=1 --set Edit37=150 --set Edit38=50 \
  --set Edit39=50 --set Edit40=5 --set Edit41=1 --set Edit75=200 --set Edit76=100 --press Button1 \
  --print Edit77 --screenshot "$out"/battlecalc.png
"$bin"/scalingcalc --set Edit1=2.5 --set Edit2=120 --set Edit4=150 --press Button1 \
  --print Edit3 --screenshot "$out"/scalingcalc.png
"$bin"/outputcalc --set Edit1=7 --set Edit2=1.5 --set Edit3=0.7 --press Button1 \
  --print Edit25 --screenshot "$out"/outputcalc.png
"$bin"/crewlosscalc --set Edit1=10 --set Edit2=1 --set Edit4=1 --set Edit5=2 --set Edit6=2 --set Edit7=0.5 \
  --press Button1 --print Edit8 --screenshot "$out"/crewlosscalc.png
"$bin"/hitpointcalc --set Edit1=1000000 --set Edit8=0.7 --press Button1 \
  --print Edit2 --screenshot "$out"/hitpointcalc.png
"$bin"/colorcalc --set Edit1=128 --set Edit2=51 --set Edit3=255 --press Button1 \
  --print Edit4 --screenshot "$out"/colorcalc.png
