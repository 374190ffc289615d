#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package (scripts/check-package.sh [BUILD_FOLDER]) and checks it without touching the system: its
# dependencies were found, it holds every program the build makes with its
# launcher, file type, manual page and window module, lintian finds no error,
# the manual pages render, and each program starts from its installed path,
# calculates without loading Qt, and renders its window and chart through the
# installed module.
set -euo pipefail
cd "$(dirname "$0")/.."

# With a folder, packages that build as it is (the test command's packager build,
# configured with the flags below and CALC_MAN_PAGES=ON); without one, makes it.
build=${1:-}
if [[ -z $build ]]; then
  build=build/package
  # Debian's hardening flags (stack protector, fortified functions, read-only
  # relocations), as a Debian package build would pass them.
  cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
  ldflags=$(dpkg-buildflags --get LDFLAGS)
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" -DCMAKE_SHARED_LINKER_FLAGS="$ldflags" \
    -DCMAKE_MODULE_LINKER_FLAGS="$ldflags" -DCALC_BUILD_TESTS=OFF -DCALC_BUILD_BENCHMARKS=OFF -DCALC_MAN_PAGES=ON \
    -UCALC_SUBSYSTEMS >/dev/null
  cmake --build "$build" -j"$(nproc)"
fi
rm -f "$build"/unit-balance-calculators_*.deb
(cd "$build" && cpack >/dev/null)
deb=$(ls "$build"/unit-balance-calculators_*.deb)
mapfile -t programs <"$build/programs.txt"

fail() { echo "$deb: $*" >&2; exit 1; }

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
grep -q 'libqt6widgets6' <<<"$depends" || fail "the package does not depend on Qt Widgets"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
share=$root/usr/share
for program in "${programs[@]}"; do
  test -x "$root/usr/bin/$program" || fail "missing /usr/bin/$program"
  test -f "$share/applications/$program.desktop" || fail "missing $program.desktop"
  test -f "$share/mime/packages/$program.xml" || fail "missing the file type $program.xml"
  page=$share/man/man1/$program.1.gz
  test -f "$page" || fail "missing the manual page $program.1.gz"
  # The page renders without a complaint from groff or man.
  warnings=$(MANWIDTH=80 LC_ALL=C man -l "$page" 2>&1 >/dev/null)
  [[ -z $warnings ]] || fail "man -l $program.1.gz: $warnings"
  "$root/usr/bin/$program" --version >/dev/null
  ls "$root"/usr/lib/*/unit-balance-calculators/"$program-window.so" >/dev/null 2>&1 ||
    fail "missing the window module $program-window.so"
done
installed=$(cd "$root/usr/bin" && ls)
[[ $installed == "$(printf '%s\n' "${programs[@]}" | sort)" ]] || fail "installs programs the build did not ask for: $installed"
test -f "$share/icons/hicolor/scalable/apps/unit-balance-calculators.svg" || fail "missing the icon"
test -f "$share/metainfo/io.github.unitbalance.calculators.metainfo.xml" || fail "missing the AppStream data"
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  "$share/doc/unit-balance-calculators/copyright" || fail "missing a machine-readable copyright file"

if [[ " ${programs[*]} " == *" colorcalc "* ]]; then
  result=$(LC_ALL=C "$root/usr/bin/colorcalc" --set Edit1=128 --press Button1 --print Edit4)
  [[ $result == "Edit4=0.501960813999176" ]] || fail "installed colorcalc answered '$result'"
  ! LD_DEBUG=files "$root/usr/bin/colorcalc" --press Button1 2>&1 >/dev/null | grep -q 'file=libQt6' ||
    fail "installed colorcalc loads Qt for a headless press"
  "$root/usr/bin/colorcalc" --screenshot "$root/colorcalc.png" >/dev/null
  [[ $(head -c 4 "$root/colorcalc.png" | tail -c 3) == PNG ]] || fail "installed colorcalc rendered no screenshot"
fi
if [[ " ${programs[*]} " == *" battlecalc "* ]]; then
  "$root/usr/bin/battlecalc" --set unit1.hull=7 --chart "$root/battlecalc.svg" >/dev/null
  grep -q '<svg' "$root/battlecalc.svg" || fail "installed battlecalc rendered no chart"
fi

# Errors fail the check; warnings are listed for whoever reads the log.
lintian --fail-on error --tag-display-limit 0 "$deb"
echo "Package $deb is complete."
