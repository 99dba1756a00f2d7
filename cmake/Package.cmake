# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: what the installation holds besides the programs and their data, and CPack's
# DEB generator, which takes the package's dependencies from the binaries (dpkg-shlibdeps).
set(PACKAGING ${PROJECT_SOURCE_DIR}/packaging)
set(DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/vetrano)

# The icon in the hicolor sizes; 256 pixels is the program's own icon, installed with it.
foreach(size 16 22 24 32 48 64 128)
  install(FILES ${PROJECT_SOURCE_DIR}/data/icons/vetrano-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME vetrano.png)
endforeach()

# The manual page and the changelog, compressed as Debian wants them (gzip -9n: no name, no time).
find_program(GZIP gzip REQUIRED)
set(PACKAGE_FILES ${CMAKE_BINARY_DIR}/package-files)
add_custom_command(
  OUTPUT ${PACKAGE_FILES}/vetrano.1.gz ${PACKAGE_FILES}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PACKAGE_FILES}
  COMMAND ${GZIP} -9n -c ${PACKAGING}/vetrano.1 > ${PACKAGE_FILES}/vetrano.1.gz
  COMMAND ${GZIP} -9n -c ${PACKAGING}/changelog > ${PACKAGE_FILES}/changelog.gz
  DEPENDS ${PACKAGING}/vetrano.1 ${PACKAGING}/changelog)
add_custom_target(package_files ALL DEPENDS ${PACKAGE_FILES}/vetrano.1.gz ${PACKAGE_FILES}/changelog.gz)
install(FILES ${PACKAGE_FILES}/vetrano.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PACKAGE_FILES}/changelog.gz ${PACKAGING}/copyright DESTINATION ${DOC_DIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vetrano)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Vetrano developers <vetrano@example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# "utils": section "games" is for the games themselves, installed in /usr/games.
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://vetrano.example.org")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Vetrano developers <vetrano@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "configuration tool for Half-Life and its mods")
# The extended description; CPack puts the summary above it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Vetrano sets the graphics, sound, keys, mouse, network and launch options
of Half-Life and mods such as Counter-Strike, composes console scripts of
binds and aliases with libraries of ready-made actions and scripts, and
writes the game's console config and launch file. It finds the game in the
Steam libraries, starts it, checks a config against today's game and
imports the configs players already have. In Russian and English.")
# The libraries come from the binaries; what they load by name does not show there: the window's
# platform plugins, ICU's charset detection for configs in other code pages, and Qt's own Russian
# words.
string(REGEX MATCH "^[0-9]+" ICU_MAJOR "${ICU_VERSION}")
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libicu${ICU_MAJOR}")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
