# SPDX-License-Identifier: GPL-3.0-or-later
# A Debian package whose dependencies come from the linked shared libraries, with
# the documentation files Debian policy asks of every package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME unit-balance-calculators)
set(CPACK_PACKAGE_CONTACT "Unit Balance Calculators maintainers <maintainers@unitbalance.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# Debian wants the lines of the long description within 80 columns.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Six calculators for balancing a strategy game's unit definitions:
battle times, scaleSOD, weapon output, crew loss, subsystem hit points
and colours. Each is a small window of number fields that answers one
question exactly; each also runs from the command line for batch work.")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Native Wayland windows, and the font the layouts were measured with.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, fonts-liberation2")
set(CPACK_STRIP_FILES ON)

# The licence in Debian's machine-readable form, and the changelog of a native
# package, gzipped as policy wants.
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME})
set(changelog ${PROJECT_BINARY_DIR}/package/changelog.gz)
find_program(GZIP gzip REQUIRED)
add_custom_command(OUTPUT ${changelog}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/package
  COMMAND ${GZIP} -9nc ${CMAKE_CURRENT_LIST_DIR}/package/changelog > ${changelog}
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/package/changelog
  VERBATIM)
add_custom_target(package_changelog ALL DEPENDS ${changelog})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/package/copyright ${changelog} DESTINATION ${doc_dir})
include(CPack)
