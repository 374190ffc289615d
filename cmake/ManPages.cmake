# SPDX-License-Identifier: GPL-3.0-or-later
# A manual page per program, made from its --help and --version by help2man and
# installed gzipped to man1. CALC_MAN_PAGES=ON (the package build) requires
# help2man; AUTO builds the pages when help2man is there.
if(CALC_MAN_PAGES STREQUAL "AUTO")
  if(CALC_SANITIZE)
    # help2man runs the programs while building; a sanitizer report would fail it.
    message(STATUS "Manual pages: not built in a sanitizer build")
    return()
  endif()
  find_program(HELP2MAN help2man)
  if(NOT HELP2MAN)
    message(STATUS "Manual pages: help2man not found, none built (scripts/install-deps.sh build installs it)")
    return()
  endif()
elseif(CALC_MAN_PAGES)
  find_program(HELP2MAN help2man REQUIRED)
else()
  return()
endif()
find_program(GZIP gzip REQUIRED)

set(man_dir ${PROJECT_BINARY_DIR}/man)
foreach(program IN LISTS CALC_PROGRAMS)
  set(page ${man_dir}/${program}.1)
  add_custom_command(OUTPUT ${page}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${man_dir}
    # The C locale: the page shows '.' as the decimal separator whoever builds it.
    COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${HELP2MAN} --no-info --section=1
      "--name=${CALC_TITLE_${program}}: ${CALC_SUMMARY_${program}}" --output=${page} $<TARGET_FILE:${program}>
    COMMAND ${GZIP} -9nf ${page}
    DEPENDS ${program}
    COMMENT "Manual page for ${program}"
    VERBATIM)
  add_custom_target(${program}_man ALL DEPENDS ${page}.gz)
  install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
