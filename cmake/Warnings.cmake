# SPDX-License-Identifier: GPL-3.0-or-later
# Compiler warnings for every target; the test command makes them errors.
add_compile_options(-Wall -Wextra -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual)
if(CALC_WARNINGS_AS_ERRORS)
  add_compile_options(-Werror)
endif()

# calc_silence_restrict_false_positive(<source>...)
# GCC 12 at -O3 reports -Wrestrict inside inlined std::string code that does not
# overlap anything (GCC bugs 105329 and 105651). Only the named sources lose the
# warning, so a real overlap anywhere else still fails the build.
function(calc_silence_restrict_false_positive)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    set_property(SOURCE ${ARGN} APPEND PROPERTY COMPILE_OPTIONS -Wno-restrict)
  endif()
endfunction()
