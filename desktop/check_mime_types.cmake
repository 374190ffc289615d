# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DUPDATE_MIME_DATABASE=... -DMIME_DIR=<dir holding packages/> -DPROGRAMS=a;b -DEXTENSIONS=.aset;.bset
#   -P check_mime_types.cmake
# Builds a scratch MIME database from the file types and checks that it took
# each program's extension (EXTENSIONS in the order of PROGRAMS) and its
# text/plain parent without complaint.
# The scratch database sits where XDG_DATA_HOME points, so that anything
# update-mime-database says is a complaint about the files.
set(data_home ${MIME_DIR}-check)
set(scratch ${data_home}/mime)
file(REMOVE_RECURSE ${data_home})
file(COPY ${MIME_DIR}/packages DESTINATION ${scratch})
execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_HOME=${data_home} ${UPDATE_MIME_DATABASE} ${scratch}
  RESULT_VARIABLE result ERROR_VARIABLE errors OUTPUT_VARIABLE output)
if(NOT result EQUAL 0 OR NOT errors STREQUAL "")
  message(FATAL_ERROR "update-mime-database failed (${result}): ${errors}${output}")
endif()
file(READ ${scratch}/globs2 globs)
file(READ ${scratch}/subclasses subclasses)
foreach(program extension IN ZIP_LISTS PROGRAMS EXTENSIONS)
  string(REPLACE "." "\\." pattern "${extension}")
  if(NOT globs MATCHES ":application/x-${program}-set:\\*${pattern}\n")
    message(FATAL_ERROR "no *${extension} glob for ${program} in:\n${globs}")
  endif()
  if(NOT subclasses MATCHES "application/x-${program}-set text/plain")
    message(FATAL_ERROR "application/x-${program}-set is not a kind of text/plain:\n${subclasses}")
  endif()
endforeach()
