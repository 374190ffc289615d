# SPDX-License-Identifier: GPL-3.0-or-later
# The six programs, in one place: the folder each is built from, its executable,
# the file extension of its input sets, its title and what it answers, in one
# line. The program's entry (title, extension), the launchers, file types,
# manual pages, AppStream data, the package check and scripts/run.sh all follow
# this list.
set(CALC_ALL_SUBSYSTEMS "")

macro(calc_program folder executable extension title summary)
  if(NOT "${extension}" MATCHES "^\\.[a-z0-9]+$")
    message(FATAL_ERROR "calc_program(${folder}): the extension '${extension}' is not a dot and lower-case letters or digits")
  endif()
  list(APPEND CALC_ALL_SUBSYSTEMS ${folder})
  set(CALC_EXECUTABLE_${folder} ${executable})
  set(CALC_FOLDER_${executable} ${folder})
  set(CALC_EXTENSION_${executable} ${extension})
  set(CALC_TITLE_${executable} "${title}")
  set(CALC_SUMMARY_${executable} "${summary}")
endmacro()

calc_program(battle battlecalc .battleset "Battle Calculator" "when each of two units' shields go down and when each unit is destroyed")
calc_program(scaling scalingcalc .scalingset "Scaling Calculator" "the scaleSOD value that gives a model a new unit size")
calc_program(output outputcalc .outputset "Output Calculator" "a unit's average, exact and maximum weapon output in 1, 10 and 30 seconds")
calc_program(crewloss crewlosscalc .crewlossset "Crew Loss Calculator" "average crew loss per shot and in 10 and 30 seconds, shields up and down")
calc_program(hitpoint hitpointcalc .hitpointset "HitPoint Calculator" "subsystem hit points from hull percentages, and reload rate against total reload time")
calc_program(color colorcalc .colorset "Color Calculator" "convert colours between 0-255 RGB values and 0-1 RGB values")

# A developer may narrow the build to the calculators being worked on; what is
# installed and what the package check expects narrow with it. "all" stays all,
# so a calculator added above joins an existing build when it next configures.
set(CALC_SUBSYSTEMS all CACHE STRING "Calculator folders to build: all, or some of ${CALC_ALL_SUBSYSTEMS}")
if(CALC_SUBSYSTEMS STREQUAL "all")
  set(CALC_SUBSYSTEMS ${CALC_ALL_SUBSYSTEMS})  # a normal variable, in front of the cache entry
endif()
set(CALC_PROGRAMS "")
foreach(folder IN LISTS CALC_SUBSYSTEMS)
  if(NOT folder IN_LIST CALC_ALL_SUBSYSTEMS)
    message(FATAL_ERROR "CALC_SUBSYSTEMS: no calculator folder '${folder}' (choose from ${CALC_ALL_SUBSYSTEMS})")
  endif()
  list(APPEND CALC_PROGRAMS ${CALC_EXECUTABLE_${folder}})
endforeach()

# For the scripts: the executables this build makes, one a line.
list(JOIN CALC_PROGRAMS "\n" programs_text)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/programs.txt CONTENT "${programs_text}\n")
