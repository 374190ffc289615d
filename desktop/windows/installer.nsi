; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows installer: the six programs and their console twins, Start menu
; entries, each program's input set type (double-click opens it), and an
; uninstaller that takes all of it away again. Built by scripts/windows.sh:
;   makensis -DVERSION=V -DSTAGE=FOLDER -DPROGRAMS=programs.nsh -DOUTFILE=FILE installer.nsi
; programs.nsh holds one line per program:
;   !insertmacro ${PROGRAM} battlecalc .battleset "Battle Calculator"

; The programs are x86-64 only; so is the installer (it also runs where only 64-bit Wine is).
Target amd64-unicode
SetCompressor /SOLID lzma
Name "Unit Balance Calculators ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Unit Balance Calculators"
InstallDirRegKey HKLM "Software\Unit Balance Calculators" "InstallDir"
RequestExecutionLevel admin
LicenseData "${STAGE}\LICENSE.txt"

Page license
Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\UnitBalanceCalculators"
!define MENU "$SMPROGRAMS\Unit Balance Calculators"

!macro InstallProgram exe extension title
  File "${STAGE}\${exe}.exe"
  File "${STAGE}\${exe}.com"
  CreateShortcut "${MENU}\${title}.lnk" "$INSTDIR\${exe}.exe"
  WriteRegStr HKLM "Software\Classes\${extension}" "" "UnitBalanceCalculators${extension}"
  WriteRegStr HKLM "Software\Classes\UnitBalanceCalculators${extension}" "" "${title} input set"
  WriteRegStr HKLM "Software\Classes\UnitBalanceCalculators${extension}\DefaultIcon" "" "$INSTDIR\${exe}.exe,0"
  WriteRegStr HKLM "Software\Classes\UnitBalanceCalculators${extension}\shell\open\command" "" '"$INSTDIR\${exe}.exe" "%1"'
!macroend

!macro UninstallProgram exe extension title
  Delete "$INSTDIR\${exe}.exe"
  Delete "$INSTDIR\${exe}.com"
  Delete "${MENU}\${title}.lnk"
  ; The extension is ours only while it still points at our type.
  ReadRegStr $0 HKLM "Software\Classes\${extension}" ""
  StrCmp $0 "UnitBalanceCalculators${extension}" 0 +2
    DeleteRegKey HKLM "Software\Classes\${extension}"
  DeleteRegKey HKLM "Software\Classes\UnitBalanceCalculators${extension}"
!macroend

Section "Install"
  SetShellVarContext all
  SetRegView 64
  SetOutPath "$INSTDIR"
  CreateDirectory "${MENU}"
  !define PROGRAM InstallProgram
  !include "${PROGRAMS}"
  !undef PROGRAM
  File "${STAGE}\LICENSE.txt"
  File "${STAGE}\README.txt"
  CreateShortcut "${MENU}\Read me.lnk" "$INSTDIR\README.txt"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  WriteRegStr HKLM "Software\Unit Balance Calculators" "InstallDir" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Unit Balance Calculators"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ; Explorer shows the new types' icons at once.
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

Section "Uninstall"
  SetShellVarContext all
  SetRegView 64
  !define PROGRAM UninstallProgram
  !include "${PROGRAMS}"
  !undef PROGRAM
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\README.txt"
  Delete "${MENU}\Read me.lnk"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "${MENU}"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  DeleteRegValue HKLM "Software\Unit Balance Calculators" "InstallDir"
  DeleteRegKey /ifempty HKLM "Software\Unit Balance Calculators"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
