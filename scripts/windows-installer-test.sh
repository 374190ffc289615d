#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer under Wine, silently (/S): it installs the programs,
# their Start menu entries and the .battleset type, and its uninstaller takes
# all of it away again. Run by scripts/windows.sh --test in its Wine prefix.
#   scripts/windows-installer-test.sh SETUP.exe WINE
set -euo pipefail
setup=${1:?usage: $0 SETUP.exe WINE}
wine=${2:?usage: $0 SETUP.exe WINE}
folder="$WINEPREFIX/drive_c/Program Files/Unit Balance Calculators"
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Unit Balance Calculators"
type_key='HKLM\Software\Classes\.battleset'
fail() { echo "installer: $*" >&2; exit 1; }

"$wine" "$setup" /S || fail "the silent install failed"
[[ -f $folder/battlecalc.exe && -f $folder/battlecalc.com && -f $folder/uninstall.exe ]] ||
  fail "the programs are not in $folder"
[[ -f "$menu/Battle Calculator.lnk" ]] || fail "no Start menu entry for battlecalc"
"$wine" reg query "$type_key" 2>/dev/null | grep -q 'UnitBalanceCalculators\.battleset' ||
  fail ".battleset is not registered"
"$wine" reg query 'HKLM\Software\Classes\UnitBalanceCalculators.battleset\shell\open\command' 2>/dev/null |
  grep -q 'battlecalc\.exe" "%1"' || fail ".battleset does not open with battlecalc.exe"

"$wine" "C:\\Program Files\\Unit Balance Calculators\\uninstall.exe" /S || fail "the silent uninstall failed"
# The uninstaller runs on from a copy of itself: wait for it to finish.
for _ in $(seq 60); do
  [[ -e $folder || -e $menu ]] || break
  sleep 0.5
done
[[ ! -e $folder ]] || fail "the uninstaller left $folder"
[[ ! -e $menu ]] || fail "the uninstaller left the Start menu folder"
! "$wine" reg query "$type_key" >/dev/null 2>&1 || fail "the uninstaller left .battleset registered"
echo "installer: installs, registers .battleset and uninstalls cleanly"
