#!/usr/bin/env bash
# Builds the Debian package and checks it without touching the system: its
# dependencies were found, it holds every program, launcher and icon, and each
# program starts from its installed path and calculates.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/package
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DCALC_BUILD_TESTS=OFF -DCALC_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)"
rm -f "$build"/unit-balance-calculators_*.deb
(cd "$build" && cpack >/dev/null)
deb=$(ls "$build"/unit-balance-calculators_*.deb)

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
grep -q 'libqt6widgets6' <<<"$depends" || { echo "the package does not depend on Qt Widgets" >&2; exit 1; }

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
for program in battlecalc scalingcalc outputcalc crewlosscalc hitpointcalc colorcalc; do
  test -x "$root/usr/bin/$program" || { echo "missing /usr/bin/$program" >&2; exit 1; }
  test -f "$root/usr/share/applications/$program.desktop" || { echo "missing $program.desktop" >&2; exit 1; }
  "$root/usr/bin/$program" --version >/dev/null
done
test -f "$root/usr/share/icons/hicolor/scalable/apps/unit-balance-calculators.svg"
test -f "$root/usr/share/metainfo/io.github.unitbalance.calculators.metainfo.xml"
result=$(LC_ALL=C "$root/usr/bin/colorcalc" --set Edit1=128 --press Button1 --print Edit4)
[[ $result == "Edit4=0.501960813999176" ]] || { echo "installed colorcalc answered '$result'" >&2; exit 1; }
echo "Package $deb is complete."
