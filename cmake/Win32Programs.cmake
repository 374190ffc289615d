# SPDX-License-Identifier: GPL-3.0-or-later
# calc_add_win32_program(<program> <core library>)
# Called after calc_add_windows_resources(<program>), whose resource script the
# twin shares. A calculator on Windows is two programs over the Win32 view. PROGRAM.exe is a
# windowed program: double-clicked, it opens its window and no console. Its
# console twin PROGRAM.com, beside it, is what cmd and PowerShell run when the
# user types PROGRAM (.COM comes before .EXE in PATHEXT): headless options print
# to that console and the prompt waits for the program.
function(calc_add_win32_program name core)
  set_target_properties(${name} PROPERTIES WIN32_EXECUTABLE ON)

  set(twin ${name}_console)
  add_executable(${twin} main.cpp ${PROJECT_BINARY_DIR}/windows/${name}.rc)
  target_compile_definitions(${twin} PRIVATE $<TARGET_PROPERTY:${name},COMPILE_DEFINITIONS>)
  target_link_libraries(${twin} PRIVATE calc_entry ${core} calc_win32_view)
  get_target_property(chart_model ${name} CALC_CHART_MODEL)
  target_link_libraries(${twin} PRIVATE ${chart_model})
  set_target_properties(${twin} PROPERTIES OUTPUT_NAME ${name} SUFFIX .com
    RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
  add_dependencies(${twin} calc_windows_icon)
  install(TARGETS ${twin} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()
