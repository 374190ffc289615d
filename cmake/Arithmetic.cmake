# SPDX-License-Identifier: GPL-3.0-or-later
# The calculators' last digits depend on every rounding being the one written in
# the code: no fused multiply-add, no value-changing optimisation.
# Extended precision is the x87 80-bit long double on x86-64 and a software type
# with the same bits elsewhere; ON forces the software type, to check it here.
set(calc_soft_extended_default OFF)
if(NOT CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64|amd64")
  set(calc_soft_extended_default ON)
endif()
option(CALC_SOFT_EXTENDED "Compute in the software extended type even where the x87 is at hand"
  ${calc_soft_extended_default})
if(CALC_SOFT_EXTENDED)
  add_compile_definitions(CALC_SOFT_EXTENDED=1)
endif()
foreach(flags IN ITEMS CMAKE_CXX_FLAGS CMAKE_CXX_FLAGS_RELEASE CMAKE_CXX_FLAGS_RELWITHDEBINFO CMAKE_CXX_FLAGS_DEBUG)
  if("${${flags}}" MATCHES "fast-math|Ofast|funsafe-math|fassociative-math|freciprocal-math")
    message(FATAL_ERROR "${flags} holds a value-changing floating-point option: ${${flags}}")
  endif()
endforeach()
add_compile_options(-ffp-contract=off -fno-fast-math)
