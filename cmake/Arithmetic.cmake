# SPDX-License-Identifier: GPL-3.0-or-later
# The calculators' last digits depend on every rounding being the one written in
# the code: no fused multiply-add, no value-changing optimisation.
if(NOT CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64|amd64")
  message(FATAL_ERROR "The arithmetic needs the x87 80-bit long double of x86-64")
endif()
foreach(flags IN ITEMS CMAKE_CXX_FLAGS CMAKE_CXX_FLAGS_RELEASE CMAKE_CXX_FLAGS_RELWITHDEBINFO CMAKE_CXX_FLAGS_DEBUG)
  if("${${flags}}" MATCHES "fast-math|Ofast|funsafe-math|fassociative-math|freciprocal-math")
    message(FATAL_ERROR "${flags} holds a value-changing floating-point option: ${${flags}}")
  endif()
endforeach()
add_compile_options(-ffp-contract=off -fno-fast-math)
