#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One --batch process against single headless runs of the same rows, side by side:
# 10,000 battles of 1 to 12 armed weapons a side, then rows per second for each
# program's batch run. Single runs are sampled (SAMPLE rows) and scaled to all rows.
#   bench/batch_vs_single.sh [BIN_DIR] [ROWS] [SAMPLE]
set -euo pipefail
bin=${1:-build/bench/bin}
rows=${2:-10000}
sample=${3:-200}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C

now() { date +%s.%N; }
seconds() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", b - a }'; }

# Battles: row i arms 1 + i % 12 weapons on each side; values from a fixed seed.
awk -v rows="$rows" 'BEGIN {
  srand(14)
  header = "name"
  for (u = 1; u <= 2; u++) {
    for (w = 1; w <= 12; w++) header = header sprintf(",unit%d.weapon%d.damage,unit%d.weapon%d.reload,unit%d.weapon%d.hit_chance", u, w, u, w, u, w)
    header = header sprintf(",unit%d.hull,unit%d.shields", u, u)
  }
  print header
  for (i = 0; i < rows; i++) {
    line = "battle " i
    armed = 1 + i % 12
    for (u = 1; u <= 2; u++) {
      for (w = 1; w <= 12; w++) {
        if (w <= armed) line = line sprintf(",%d,%.1f,%.2f", 10 + int(rand() * 490), 1 + int(rand() * 190) / 10, 0.5 + int(rand() * 50) / 100)
        else line = line ",0,0,0"
      }
      line = line sprintf(",%d,%d", 1000 + int(rand() * 49000), int(rand() * 20000))
    }
    print line
  }
}' > "$work/battles.csv"

start=$(now)
"$bin/battlecalc" --batch "$work/battles.csv" --output "$work/battles.out.csv" || true
batch=$(seconds "$start" "$(now)")

# The same rows, one process each, for the first SAMPLE rows.
head -n 1 "$work/battles.csv" | tr ',' '\n' > "$work/keys"
start=$(now)
sed -n "2,$((sample + 1))p" "$work/battles.csv" | while IFS= read -r line; do
  args=()
  i=0
  IFS=',' read -ra cells <<< "$line"
  while IFS= read -r key; do
    if [ "$i" -gt 0 ] && [ -n "${cells[$i]}" ]; then args+=(--set "$key=${cells[$i]}"); fi
    i=$((i + 1))
  done < "$work/keys"
  "$bin/battlecalc" "${args[@]}" --press Button1 --print unit1.shields_down --print unit1.destroyed \
    --print unit2.shields_down --print unit2.destroyed > /dev/null || true
done
single_sample=$(seconds "$start" "$(now)")
single=$(awk -v s="$single_sample" -v n="$sample" -v r="$rows" 'BEGIN { printf "%.1f", s * r / n }')

echo "battlecalc, $rows battles of 1 to 12 armed weapons a side:"
echo "  one --batch process:     ${batch} s"
echo "  single runs:             ${single_sample} s for $sample rows, ${single} s scaled to $rows rows"
awk -v b="$batch" -v s="$single" 'BEGIN { printf "  batch is %.0fx faster\n", s / b }'

# Rows per second for every program's batch run.
rate() {  # program, csv text generator output in $work/rows.csv, extra options...
  local program=$1
  shift
  local start end
  start=$(now)
  "$bin/$program" --batch "$work/rows.csv" --output "$work/rows.out.csv" "$@" || true
  end=$(now)
  awk -v p="$program" -v n="$rows" -v a="$start" -v b="$end" 'BEGIN { printf "  %-13s %10.0f rows/s\n", p, n / (b - a) }'
}
echo "batch rows per second ($rows rows each):"
awk -v rows="$rows" 'BEGIN { srand(1); print "rgb255.red,rgb255.green,rgb255.blue"; for (i = 0; i < rows; i++) printf "%d,%d,%d\n", i % 256, int(rand() * 256), int(rand() * 256) }' > "$work/rows.csv"
rate colorcalc
awk -v rows="$rows" 'BEGIN { srand(2); print "scale_sod,unit_size,new_unit_size"; for (i = 0; i < rows; i++) printf "%.2f,%d,%d\n", 0.5 + rand() * 4, 50 + int(rand() * 200), 50 + int(rand() * 200) }' > "$work/rows.csv"
rate scalingcalc
awk -v rows="$rows" 'BEGIN { srand(3); print "hull,shields.percent,engines.percent,weapons.percent"; for (i = 0; i < rows; i++) printf "%d,%.1f,%.1f,%.1f\n", 1000 + int(rand() * 1000000), rand() * 5, rand() * 5, rand() * 5 }' > "$work/rows.csv"
rate hitpointcalc
awk -v rows="$rows" 'BEGIN { srand(4); h = "weapon1.damage"; printf "weapon1.damage,weapon1.reload,weapon1.hit_chance,weapon2.damage,weapon2.reload,weapon2.hit_chance\n"; for (i = 0; i < rows; i++) printf "%d,%.1f,%.2f,%d,%.1f,%.2f\n", 1 + int(rand() * 500), 0.5 + int(rand() * 190) / 10, 0.3 + int(rand() * 70) / 100, 1 + int(rand() * 500), 0.5 + int(rand() * 190) / 10, 0.3 + int(rand() * 70) / 100 }' > "$work/rows.csv"
rate outputcalc
awk -v rows="$rows" 'BEGIN { srand(5); print "damage_base,damage_variance,damage_threshold,shield_crew_modifier,hull_crew_modifier,reload,hit_chance"; for (i = 0; i < rows; i++) printf "%d,%d,%d,%.2f,%.2f,%.1f,%.2f\n", 50 + int(rand() * 200), int(rand() * 50), int(rand() * 100), rand(), 0.5 + rand(), 1 + int(rand() * 100) / 10, 0.3 + int(rand() * 70) / 100 }' > "$work/rows.csv"
rate crewlosscalc
cp "$work/battles.csv" "$work/rows.csv"
rate battlecalc
