# SPDX-License-Identifier: GPL-3.0-or-later
# Compiler warnings for every target; the test command makes them errors.
add_compile_options(-Wall -Wextra -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual)
if(CALC_WARNINGS_AS_ERRORS)
  add_compile_options(-Werror)
endif()

# GCC 12 at -O3 reports -Wrestrict inside inlined std::string code (operator+
# and assign) that overlaps nothing: GCC bugs 105329 and 105651. Only the test
# sources listed here lose the warning, and only under GCC 12, so a real overlap
# anywhere else still fails the build. calc_add_test applies the list.
set(CALC_RESTRICT_FALSE_POSITIVES
  frame/tests/numbers_test.cpp
  frame/tests/form_test.cpp
  frame/tests/input_set_test.cpp
  color/tests/color_handlers_test.cpp
  crewloss/tests/unit1_test.cpp
  output/tests/figures_window_test.cpp
  battle/tests/chart_window_test.cpp
  frame/goal_seek/tests/goal_seek_dialog_test.cpp
  hitpoint/tests/goal_seek_test.cpp
  battle/tests/matchups_test.cpp
  battle/tests/workbench_program_test.cpp
)

# calc_silence_known_false_positives(<source>...): sources relative to the
# current folder; those on the list above get -Wno-restrict.
function(calc_silence_known_false_positives)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU" OR NOT CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    return()
  endif()
  foreach(source IN LISTS ARGN)
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE OUTPUT_VARIABLE path)
    cmake_path(RELATIVE_PATH path BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
    if(path IN_LIST CALC_RESTRICT_FALSE_POSITIVES)
      set_property(SOURCE ${source} APPEND PROPERTY COMPILE_OPTIONS -Wno-restrict)
    endif()
  endforeach()
endfunction()
