# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-building the command-line programs for 64-bit ARM Linux with Debian's
# cross compiler; libraries come from Debian's arm64 multiarch packages, the
# programs and tests run under qemu-user:
#   cmake -S . -B build/aarch64/cmake --toolchain cmake/aarch64-linux-gnu.cmake -DCALC_GUI=OFF
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# The multiarch libraries (/usr/lib/aarch64-linux-gnu) and the shared headers of
# /usr/include; never a program of the target.
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu /)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Static programs: qemu runs them without the target's loader and libraries.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
find_program(CALC_QEMU_AARCH64 qemu-aarch64 NO_CMAKE_FIND_ROOT_PATH)
if(CALC_QEMU_AARCH64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CALC_QEMU_AARCH64} -L /usr/aarch64-linux-gnu)
endif()
