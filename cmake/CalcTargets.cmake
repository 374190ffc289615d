# SPDX-License-Identifier: GPL-3.0-or-later
# calc_add_calculator(<program> CORE <core library> SOURCES <core sources...>)
# One calculator folder: its Qt-free core (calculations and window unit), the
# program built from main.cpp, its chart (a chart/ folder, drawn with Qt), and
# its tests (a tests/ folder, see calc_add_calculator_test). The program's name,
# title and input-set extension come from cmake/Programs.cmake. With
# CALC_GUI=OFF the program is a command-line tool without any toolkit.
function(calc_add_calculator name)
  cmake_parse_arguments(ARG "" "CORE" "SOURCES" ${ARGN})
  add_library(${ARG_CORE} STATIC ${ARG_SOURCES})
  target_link_libraries(${ARG_CORE} PUBLIC calc_frame_core)

  set(has_chart OFF)
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/chart/CMakeLists.txt)
    set(has_chart ON)
  endif()
  add_executable(${name} main.cpp)
  target_compile_definitions(${name} PRIVATE CALC_EXECUTABLE="${name}" CALC_TITLE="${CALC_TITLE_${name}}"
    CALC_PROGRAM_SUMMARY="${CALC_SUMMARY_${name}}"
    CALC_INPUT_SET_EXTENSION="${CALC_EXTENSION_${name}}" CALC_HAS_CHART=$<BOOL:${has_chart}>)
  target_link_libraries(${name} PRIVATE calc_entry ${ARG_CORE})
  if(NOT CALC_GUI)
    target_link_libraries(${name} PRIVATE calc_no_view)
  elseif(has_chart)
    target_link_libraries(${name} PRIVATE calc_frame)
    add_subdirectory(chart)  # links the chart into the program
  else()
    target_link_libraries(${name} PRIVATE calc_frame calc_no_chart)
  endif()
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

  # Test support that tests and benchmarks both link, such as slow reference rules.
  if((CALC_BUILD_TESTS OR CALC_BUILD_BENCHMARKS) AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/testkit/CMakeLists.txt)
    add_subdirectory(testkit)
  endif()
  if(CALC_BUILD_TESTS)
    set(CALC_CALCULATOR ${name})
    set(CALC_CALCULATOR_CORE ${ARG_CORE})
    add_subdirectory(tests)
  endif()
endfunction()

# Whether a test can be built here: without a window layer (CALC_GUI=OFF), tests
# of windows and charts are left out.
function(calc_test_needs_window out gui libs)
  set(needs ${gui})
  foreach(lib IN LISTS libs)
    if(lib MATCHES "^(calc_frame|calc_chart_window|calc_gui_test_main|Qt6::.*|.*_chart)$")
      set(needs ON)
    endif()
  endforeach()
  set(${out} ${needs} PARENT_SCOPE)
endfunction()

# calc_add_test(<name> SOURCES <...> LIBS <...> [GUI])
# A GoogleTest executable registered with CTest. GUI tests get a QApplication on
# the offscreen platform; the others stay free of Qt.
function(calc_add_test name)
  if(NOT CALC_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "GUI" "" "SOURCES;LIBS" ${ARGN})
  calc_test_needs_window(needs_window "${ARG_GUI}" "${ARG_LIBS}")
  if(needs_window AND NOT CALC_GUI)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  calc_silence_known_false_positives(${ARG_SOURCES})
  if(ARG_GUI)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} calc_gui_test_main)
  else()
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "LC_ALL=C")  # GUI tests choose the offscreen platform themselves
endfunction()

# calc_add_calculator_test(<name> SOURCES <...> [LIBS <...>] [GUI] [PROGRAM])
# A test in a calculator's tests/ folder: calc_add_test linked with the
# calculator's core and LIBS. PROGRAM: the test runs the built program, so it
# links calc_run_program and is built after the program.
function(calc_add_calculator_test name)
  cmake_parse_arguments(ARG "GUI;PROGRAM" "" "SOURCES;LIBS" ${ARGN})
  set(libs ${CALC_CALCULATOR_CORE} ${ARG_LIBS})
  if(ARG_PROGRAM)
    list(APPEND libs calc_run_program)
  endif()
  set(gui "")
  if(ARG_GUI)
    set(gui GUI)
  endif()
  calc_add_test(${name} ${gui} SOURCES ${ARG_SOURCES} LIBS ${libs})
  if(ARG_PROGRAM AND TARGET ${name})
    add_dependencies(${name} ${CALC_CALCULATOR})
  endif()
endfunction()

# calc_add_benchmark(<name> SOURCES <...> LIBS <...>)
# A Google Benchmark executable; run by hand, never by CTest.
function(calc_add_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark)
endfunction()
