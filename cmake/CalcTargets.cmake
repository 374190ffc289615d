# SPDX-License-Identifier: GPL-3.0-or-later
# Each program's window layer is a module in the package's private library
# folder; the program finds it by this path relative to its own folder, in the
# build tree (which mirrors the installed layout) as where it is installed.
set(CALC_VIEW_MODULE_DIR ${CMAKE_INSTALL_LIBDIR}/unit-balance-calculators)
file(RELATIVE_PATH CALC_VIEW_MODULE_DIR_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR}/unit-balance-calculators)
cmake_path(ABSOLUTE_PATH CALC_VIEW_MODULE_DIR_FROM_BIN BASE_DIRECTORY ${PROJECT_BINARY_DIR}/bin NORMALIZE
  OUTPUT_VARIABLE CALC_VIEW_MODULE_BUILD_DIR)

# calc_compile_with_headers_of(<target> <library>...)
# Compiles <target> with the include folders and definitions of the libraries
# without linking them: the window objects go into modules that resolve the core
# against the program loading them, and must not carry a second copy of it.
function(calc_compile_with_headers_of target)
  foreach(library IN LISTS ARGN)
    target_include_directories(${target} PUBLIC $<TARGET_PROPERTY:${library},INTERFACE_INCLUDE_DIRECTORIES>)
    target_compile_definitions(${target} PUBLIC $<TARGET_PROPERTY:${library},INTERFACE_COMPILE_DEFINITIONS>)
    target_compile_options(${target} PUBLIC $<TARGET_PROPERTY:${library},INTERFACE_COMPILE_OPTIONS>)
  endforeach()
endfunction()

# calc_add_chart(<library> MODEL <sources...> [SOURCES <sources...>])
# The chart of the program being added (called from its chart/ folder). MODEL:
# its definition, free of any toolkit, linked into the program in every build
# (--chart FILE.svg and FILE.csv need no window). SOURCES: its window provider,
# whose objects go into the program's window module; a static library of them
# with the core serves the chart tests.
function(calc_add_chart library)
  cmake_parse_arguments(ARG "" "" "SOURCES;MODEL" ${ARGN})
  # Objects, so the definition lands in whatever links it whatever the link order;
  # its users link the core themselves (the program takes the core's whole archive once).
  add_library(${library}_model OBJECT ${ARG_MODEL})
  calc_compile_with_headers_of(${library}_model ${CALC_CORE})
  set_property(TARGET ${CALC_PROGRAM} PROPERTY CALC_CHART_MODEL ${library}_model)
  if(NOT CALC_GUI OR CALC_WIN32_VIEW)
    return()
  endif()
  add_library(${library}_objects OBJECT ${ARG_SOURCES})
  calc_compile_with_headers_of(${library}_objects ${CALC_CORE})
  target_link_libraries(${library}_objects PUBLIC calc_chart_window)
  set_target_properties(${library}_objects PROPERTIES POSITION_INDEPENDENT_CODE ON)
  add_library(${library} STATIC)
  target_link_libraries(${library} PUBLIC ${library}_objects ${library}_model calc_chart_window ${CALC_CORE} calc_frame)
  set_property(TARGET ${CALC_PROGRAM} PROPERTY CALC_CHART_OBJECTS ${library}_objects)
endfunction()

# calc_add_window_module(<program> <core> <chart objects>)
# The program's window layer as a module it loads on demand. The program exports
# the whole of the core and its own calculations, which the module uses.
function(calc_add_window_module name core chart)
  set(module ${name}-window)
  add_library(${module} MODULE)
  target_link_libraries(${module} PRIVATE calc_window ${chart})
  if(NOT chart STREQUAL "calc_no_chart")
    target_link_libraries(${module} PRIVATE calc_chart_window)
  endif()
  set_target_properties(${module} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${CALC_VIEW_MODULE_BUILD_DIR})
  install(TARGETS ${module} LIBRARY DESTINATION ${CALC_VIEW_MODULE_DIR}
    PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

  # The whole archives: the module calls parts of the core that the program
  # itself never does (the dialogs' batch runs and goal seek, a chart's series).
  target_link_libraries(${name} PRIVATE calc_view_module)
  set_target_properties(${name} PROPERTIES ENABLE_EXPORTS ON
    LINK_LIBRARY_OVERRIDE_calc_frame_core WHOLE_ARCHIVE LINK_LIBRARY_OVERRIDE_${core} WHOLE_ARCHIVE)
  # Building a program builds its window, so a run from the build tree finds it.
  add_dependencies(${name} ${module})
endfunction()

# calc_add_calculator(<program> CORE <core library> SOURCES <core sources...>)
# One calculator folder: its Qt-free core (calculations and window unit), the
# program built from main.cpp, its chart (a chart/ folder: a definition free of
# any toolkit, and its window drawn with Qt), and
# its tests (a tests/ folder, see calc_add_calculator_test). The program's name,
# title and input-set extension come from cmake/Programs.cmake. With
# CALC_GUI=OFF the program is a command-line tool without any toolkit; otherwise
# its window is a module it loads only when one is asked for.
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
  set_property(TARGET ${name} PROPERTY CALC_CHART_OBJECTS calc_no_chart)
  set_property(TARGET ${name} PROPERTY CALC_CHART_MODEL calc_no_chart_definition)
  if(has_chart)
    set(CALC_PROGRAM ${name})
    set(CALC_CORE ${ARG_CORE})
    add_subdirectory(chart)  # calls calc_add_chart
  endif()
  get_target_property(chart_model ${name} CALC_CHART_MODEL)
  target_link_libraries(${name} PRIVATE ${chart_model})
  if(CALC_WIN32_VIEW)
    target_link_libraries(${name} PRIVATE calc_win32_view)
  elseif(NOT CALC_GUI)
    target_link_libraries(${name} PRIVATE calc_no_view)
  else()
    get_target_property(chart ${name} CALC_CHART_OBJECTS)
    calc_add_window_module(${name} ${ARG_CORE} ${chart})
  endif()
  if(WIN32)
    calc_add_windows_resources(${name})
  endif()
  if(CALC_WIN32_VIEW)
    calc_add_win32_program(${name} ${ARG_CORE})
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
  # Tests that start the built programs fork and exec; the Windows build is
  # compared with the Linux one end to end instead (scripts/windows.sh --test).
  if(WIN32 AND "calc_run_program" IN_LIST ARG_LIBS)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  if(WIN32)
    calc_add_windows_manifest(${name})
  endif()
  if(CALC_QUICK_TESTS)
    # After the build type's level, so it wins; fortified functions need an
    # optimising build, and a test program is never shipped.
    target_compile_options(${name} PRIVATE -O0 -U_FORTIFY_SOURCE)
  endif()
  calc_silence_known_false_positives(${ARG_SOURCES})
  if(ARG_GUI)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} calc_gui_test_main)
  else()
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  endif()
  # The C locale's dot; GUI tests choose the offscreen platform themselves. Wine
  # names Unix files in the Unix locale's character set, so the Windows tests
  # take the UTF-8 one to reach files with non-ASCII names.
  set(locale C)
  if(WIN32)
    set(locale C.UTF-8)
  endif()
  if(CMAKE_CROSSCOMPILING_EMULATOR)
    # Under Wine or qemu every start of a program costs a good part of a second:
    # each test program runs once with all its cases rather than once per case.
    add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "LC_ALL=${locale}")
    return()
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "LC_ALL=${locale}")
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
