# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-building the command-line programs for Windows x86-64 with Debian's
# MinGW-w64 (GCC, posix threads), tests run under Wine:
#   cmake -S . -B build/windows/cmake --toolchain cmake/mingw-w64-x86_64.cmake -DCALC_GUI=OFF
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# Libraries built for Windows (libcsv, GoogleTest) live under this prefix, never
# the host's /usr.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${CALC_WINDOWS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES CALC_WINDOWS_PREFIX)

# Test programs, and GoogleTest's discovery of their cases, run through Wine.
find_program(CALC_WINE wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(CALC_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CALC_WINE})
endif()

# No DLLs beyond Windows' own: the C++ runtime and winpthreads are linked in.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
