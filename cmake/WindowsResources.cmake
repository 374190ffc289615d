# SPDX-License-Identifier: GPL-3.0-or-later
# calc_add_windows_resources(<program>): the icon, the UTF-8 manifest and a
# version resource, compiled into a Windows program.
# calc_add_windows_manifest(<test>): the manifest alone, so that tests read and
# write files in the code page the programs do.
if(NOT WIN32)
  return()
endif()
enable_language(RC)
find_program(CALC_CONVERT convert REQUIRED)
set(CALC_WINDOWS_ICON ${PROJECT_BINARY_DIR}/windows/unit-balance-calculators.ico)
add_custom_command(OUTPUT ${CALC_WINDOWS_ICON}
  COMMAND ${CALC_CONVERT} ${PROJECT_SOURCE_DIR}/desktop/unit-balance-calculators.png
    -define icon:auto-resize=32,16 ${CALC_WINDOWS_ICON}
  DEPENDS ${PROJECT_SOURCE_DIR}/desktop/unit-balance-calculators.png
  VERBATIM)
add_custom_target(calc_windows_icon DEPENDS ${CALC_WINDOWS_ICON})

set(CALC_WINDOWS_MANIFEST ${PROJECT_SOURCE_DIR}/desktop/windows/program.manifest)
set(CALC_WINDOWS_MANIFEST_RC ${PROJECT_BINARY_DIR}/windows/manifest.rc)
file(CONFIGURE OUTPUT ${CALC_WINDOWS_MANIFEST_RC} CONTENT "1 24 \"${CALC_WINDOWS_MANIFEST}\"\n")

function(calc_add_windows_manifest target)
  target_sources(${target} PRIVATE ${CALC_WINDOWS_MANIFEST_RC})
  set_source_files_properties(${CALC_WINDOWS_MANIFEST_RC} PROPERTIES OBJECT_DEPENDS ${CALC_WINDOWS_MANIFEST})
endfunction()

function(calc_add_windows_resources program)
  set(PROGRAM ${program})
  set(TITLE "${CALC_TITLE_${program}}")
  set(VERSION ${PROJECT_VERSION})
  set(VERSION_MAJOR ${PROJECT_VERSION_MAJOR})
  set(VERSION_MINOR ${PROJECT_VERSION_MINOR})
  set(VERSION_PATCH ${PROJECT_VERSION_PATCH})
  set(ICON ${CALC_WINDOWS_ICON})
  set(MANIFEST ${CALC_WINDOWS_MANIFEST})
  set(rc ${PROJECT_BINARY_DIR}/windows/${program}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/desktop/windows/program.rc.in ${rc} @ONLY)
  target_sources(${program} PRIVATE ${rc})
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${CALC_WINDOWS_ICON};${MANIFEST}")
  add_dependencies(${program} calc_windows_icon)
endfunction()
