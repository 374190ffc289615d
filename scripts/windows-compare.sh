#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build against the Linux build: input sets, batch CSV files and the
# chart's SVG and CSV must be byte-identical, each must read the other's, and
# printed lines must agree (a CR before the line end aside), under both decimal
# separators; a PNG chart must be written. Windows paths
# (drive letters, backslashes) and a non-ASCII file name are tried as well.
#   scripts/windows-compare.sh LINUX_BIN WINDOWS_BIN [RUNNER...]
# Prints one line per check and "N passed, N failed"; exit status 1 on any failure.
set -euo pipefail

if [[ $# -lt 2 ]]; then
  echo "usage: $0 LINUX_BIN WINDOWS_BIN [RUNNER...]" >&2
  exit 2
fi
linux=$(cd "$1" && pwd)
windows=$(cd "$2" && pwd)
shift 2
runner=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

passed=0
failed=0
check() {  # check DESCRIPTION COMMAND...: passes when the command succeeds
  local description=$1
  shift
  if "$@"; then
    passed=$((passed + 1))
    echo "ok: $description"
  else
    failed=$((failed + 1))
    echo "FAILED: $description"
  fi
}
on_linux() { local program=$1; shift; "$linux/$program" "$@"; }
# The console twin (PROGRAM.com) is what a command line runs; it has the console
# that Ctrl+C reaches. A build without windows has PROGRAM.exe only.
suffix=com
[[ -e $windows/battlecalc.com ]] || suffix=exe
on_windows() { local program=$1; shift; "${runner[@]}" "$windows/$program.$suffix" "$@"; }
# The same printed lines from both, CRs aside; the exit status must agree too.
same_output() {
  local a b status_a=0 status_b=0
  a=$(on_linux "$@" 2>&1 | tr -d '\r') || status_a=$?
  b=$(on_windows "$@" 2>&1 | tr -d '\r') || status_b=$?  # pipefail: the program's status
  [[ $a == "$b" && $status_a == "$status_b" ]] || { diff <(echo "$a; exit $status_a") <(echo "$b; exit $status_b") >&2; false; }
}

printf '%s\r\n' 'name,unit1.hull,unit1.shields,unit2.weapon1.damage,unit2.weapon1.reload,unit2.weapon1.hit_chance' \
  '"Frigate, old",100,50,50,5,1' 'Cruiser,2500,1200,75,2.5,0.85' 'Broken,x,1,1,1,1' 'Tiny,1e-300,0,1e300,0.1,1' >units.csv
printf '%s\r\n' 'name;unit1.hull;unit1.shields;unit2.weapon1.damage;unit2.weapon1.reload;unit2.weapon1.hit_chance' \
  '"Frigate, old";100;50;50;5;1' 'Cruiser;2500;1200;75;2,5;0,85' 'Broken;x;1;1;1;1' 'Tiny;1e-300;0;1e300;0,1;1' >units-comma.csv

for locale in C de_DE.UTF-8; do
  export LC_ALL=$locale 2>/dev/null  # Wine knows the locale without a generated system locale
  input=units.csv d=.
  if [[ $locale != C ]]; then input=units-comma.csv d=,; fi
  for side in linux windows; do
    mkdir -p "$side-$locale"
    "on_$side" outputcalc --set weapon1.damage=7 --set weapon1.reload=1${d}5 --set weapon1.hit_chance=0${d}7 \
      --press Button1 --save "$side-$locale/u.set"
    "on_$side" battlecalc --batch "$input" --output "$side-$locale/units-out.csv" --print unit1.destroyed \
      --print unit1.shields_down 2>/dev/null || true
    # The README's battle as a chart: its picture and its data.
    "on_$side" battlecalc --set unit1.weapon1.damage=100 --set unit1.weapon1.reload=10 \
      --set unit1.weapon1.hit_chance=1 --set unit1.hull=150 --set unit1.shields=50 --set unit2.weapon1.damage=50 \
      --set unit2.weapon1.reload=5 --set unit2.weapon1.hit_chance=1 --set unit2.hull=200 --set unit2.shields=100 \
      --press Button1 --chart "$side-$locale/chart.svg" --chart "$side-$locale/chart.csv" --print unit1.destroyed >/dev/null
    "on_$side" battlecalc --sweep unit1.hull=100:1000:50 --sweep "unit2.weapon1.reload=0${d}1:0${d}5:0${d}1" \
      --set unit2.weapon1.damage=50 --set unit2.weapon1.hit_chance=1 --output "$side-$locale/sweep.csv"
  done
  check "$locale: the input set is byte-identical" cmp linux-$locale/u.set windows-$locale/u.set
  check "$locale: the batch output is byte-identical" cmp linux-$locale/units-out.csv windows-$locale/units-out.csv
  # An output runs again to the same rows, results and errors computed anew, on either system.
  for side in linux windows; do
    "on_$side" battlecalc --batch linux-$locale/units-out.csv --output "$side-$locale/again.csv" --print unit1.destroyed \
      --print unit1.shields_down 2>/dev/null || true
  done
  check "$locale: the batch output runs again to itself" cmp linux-$locale/units-out.csv linux-$locale/again.csv
  check "$locale: the batch output runs again to itself on Windows" cmp linux-$locale/units-out.csv windows-$locale/again.csv
  check "$locale: the sweep output is byte-identical" cmp linux-$locale/sweep.csv windows-$locale/sweep.csv
  check "$locale: the chart's SVG is byte-identical" cmp linux-$locale/chart.svg windows-$locale/chart.svg
  check "$locale: the chart's CSV is byte-identical" cmp linux-$locale/chart.csv windows-$locale/chart.csv
  check "$locale: Windows reads Linux's input set" same_output outputcalc --load linux-$locale/u.set --print average.1s
  check "$locale: Linux reads Windows' input set" same_output outputcalc --load windows-$locale/u.set --print exact.30s
  check "$locale: batch to standard output" same_output battlecalc --batch "$input" --print unit1.destroyed
  check "$locale: a solve" same_output hitpointcalc --set hull=1000000 --solve shields.percent \
    --for shields.hit_points=7000 --print shields.hit_points
  check "$locale: a failed press" same_output colorcalc --set rgb255.red=x --press Button1 --print rgb1.red
  check "$locale: every field" same_output crewlosscalc --set reload=0${d}25 --press Button1
done
export LC_ALL=C

for program in battlecalc scalingcalc outputcalc crewlosscalc hitpointcalc colorcalc; do
  check "$program --list-fields" same_output "$program" --list-fields
done

# A PNG chart is painted by the Windows view itself.
on_windows outputcalc --set weapon1.damage=7 --set weapon1.reload=1.5 --set weapon1.hit_chance=0.7 --press Button1 \
  --chart chart.png >/dev/null
check "a PNG chart is written" test "$(head -c 8 chart.png | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a

# Windows' own spellings of paths reach the same files.
mkdir -p sub
on_windows outputcalc --set weapon1.damage=7 --save 'sub\back.set'
check "a backslash path saves into the folder" cmp -s <(sed -n 2p sub/back.set) <(echo weapon1.damage=7)
drive_path="Z:${work//\//\\}\\sub\\drive.set"
on_windows outputcalc --set weapon1.damage=8 --save "$drive_path"
check "a drive letter path saves there" cmp -s <(sed -n 2p sub/drive.set) <(echo weapon1.damage=8)
check "a drive letter path loads" same_output outputcalc --load sub/drive.set --print weapon1.damage
# Wine hands arguments over in the Unix locale's character set.
LC_ALL=C.UTF-8 on_windows outputcalc --set weapon1.damage=9 --save 'gültiger Satz.set'
check "a non-ASCII file name saves" cmp -s <(sed -n 2p 'gültiger Satz.set') <(echo weapon1.damage=9)
check "a non-ASCII file name loads" test "$(LC_ALL=C.UTF-8 on_windows outputcalc --load 'gültiger Satz.set' \
  --print weapon1.damage | tr -d '\r')" = weapon1.damage=9
on_windows outputcalc --set weapon1.damage=10 --save sub/back.set
check "saving over an existing file replaces it" cmp -s <(sed -n 2p sub/back.set) <(echo weapon1.damage=10)
# Ctrl+C (Wine turns SIGINT into the console's Ctrl+C event) once rows are being written.
echo old >kept.csv
# The program itself in the background (not a function's subshell), so the signal reaches it.
"${runner[@]}" "$windows/battlecalc.$suffix" --sweep unit1.hull=1:3000000:1 --output kept.csv 2>/dev/null &
run=$!
for _ in {1..100}; do
  if compgen -G '.kept.csv.*.tmp' >/dev/null; then break; fi
  sleep 0.2
done
kill -INT "$run"
status=0
wait "$run" || status=$?
check "Ctrl+C stops a batch run with status 130, the old output kept" test "$status" = 130 -a "$(cat kept.csv)" = old
check "no temporary file is left" test -z "$(find . -name '*.tmp')"
# Ctrl+C while the run waits on a FIFO whose writer sends nothing: the run must
# end with 130 and no output file. Wine cannot cancel the blocked read, so there
# the stop takes effect only once the writer closes; the note says which it was.
mkfifo idle.fifo
"${runner[@]}" "$windows/battlecalc.$suffix" --batch idle.fifo --output idle.csv 2>/dev/null &
run=$!
exec 7>idle.fifo  # the writer, holding the FIFO open and idle
sleep 3
kill -INT "$run"
in_time=no
for _ in {1..50}; do
  if ! kill -0 "$run" 2>/dev/null; then in_time=yes; break; fi
  sleep 0.2
done
exec 7>&-  # a run that missed the stop ends here, at the input's end
status=0
wait "$run" || status=$?
echo "note: Ctrl+C on an idle FIFO ended the run at once: $in_time"
check "Ctrl+C while waiting on an idle FIFO ends with status 130 and no output file" \
  test "$status" = 130 -a ! -e idle.csv
cp units.csv same.csv
status=0
on_windows battlecalc --batch same.csv --output "Z:${work//\//\\}\\same.csv" 2>/dev/null || status=$?
check "the output named as the input is refused" test "$status" = 2 -a "$(cat same.csv)" = "$(cat units.csv)"

echo "Windows against Linux: $passed passed, $failed failed"
((failed == 0))
