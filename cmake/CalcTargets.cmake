# SPDX-License-Identifier: GPL-3.0-or-later
# calc_add_calculator(<program> CORE <core library> SOURCES <core sources...>)
# One calculator folder: its Qt-free core (calculations and window unit), the
# program built from main.cpp with the frame's window layer, and its tests.
function(calc_add_calculator name)
  cmake_parse_arguments(ARG "" "CORE" "SOURCES" ${ARGN})
  add_library(${ARG_CORE} STATIC ${ARG_SOURCES})
  target_link_libraries(${ARG_CORE} PUBLIC calc_frame_core)
  target_include_directories(${ARG_CORE} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})

  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${ARG_CORE} calc_frame)
  target_compile_definitions(${name} PRIVATE CALC_PROGRAM_SUMMARY="${CALC_SUMMARY_${name}}")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

  # Test support that tests and benchmarks both link, such as slow reference rules.
  if((CALC_BUILD_TESTS OR CALC_BUILD_BENCHMARKS) AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/testkit/CMakeLists.txt)
    add_subdirectory(testkit)
  endif()
  if(CALC_BUILD_TESTS)
    add_subdirectory(tests)
  endif()
endfunction()

# calc_add_test(<name> SOURCES <...> LIBS <...> [GUI])
# A GoogleTest executable registered with CTest. GUI tests get a QApplication on
# the offscreen platform; the others stay free of Qt.
function(calc_add_test name)
  if(NOT CALC_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "GUI" "" "SOURCES;LIBS" ${ARGN})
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

# calc_add_benchmark(<name> SOURCES <...> LIBS <...>)
# A Google Benchmark executable; run by hand, never by CTest.
function(calc_add_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark)
endfunction()
