# SPDX-License-Identifier: GPL-3.0-or-later
# calc_add_windows_resources(<program>): the icon, the UTF-8 manifest and a
# version resource, compiled into a Windows program.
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

function(calc_add_windows_resources program)
  set(PROGRAM ${program})
  set(TITLE "${CALC_TITLE_${program}}")
  set(VERSION ${PROJECT_VERSION})
  set(VERSION_MAJOR ${PROJECT_VERSION_MAJOR})
  set(VERSION_MINOR ${PROJECT_VERSION_MINOR})
  set(VERSION_PATCH ${PROJECT_VERSION_PATCH})
  set(ICON ${CALC_WINDOWS_ICON})
  set(MANIFEST ${PROJECT_SOURCE_DIR}/desktop/windows/program.manifest)
  set(rc ${PROJECT_BINARY_DIR}/windows/${program}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/desktop/windows/program.rc.in ${rc} @ONLY)
  target_sources(${program} PRIVATE ${rc})
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${CALC_WINDOWS_ICON};${MANIFEST}")
  add_dependencies(${program} calc_windows_icon)
endfunction()
