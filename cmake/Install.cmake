# Installing Kinlume where the desktop finds it, and its Debian package.
#
#   cmake --install build                  # into /usr/local
#   cd build && cpack -G DEB               # kinlume_<version>_<arch>.deb
#
# The executable's own install rule lives next to its target in app/; the
# tests of the installed files are listed with every other test in tests/.

include(GNUInstallDirs)

set(KINLUME_APP_ID org.kinlume.Kinlume)
set(KINLUME_RESOURCES ${PROJECT_SOURCE_DIR}/resources)

# The application menu entry and the software centre's description.
install(FILES ${KINLUME_RESOURCES}/${KINLUME_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${KINLUME_RESOURCES}/${KINLUME_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon: one picture per size in the hicolor theme, and the drawing itself
# for every other size.
install(DIRECTORY ${KINLUME_RESOURCES}/icons/hicolor/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor
        FILES_MATCHING PATTERN "${KINLUME_APP_ID}.png")
install(FILES ${KINLUME_RESOURCES}/icons/${KINLUME_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The licence, where Debian keeps every package's copyright notice.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kinlume RENAME copyright)

# The manual page and the changelog, compressed as Debian wants them: at the
# highest level and without the file name and time that would make every
# build of the package differ.
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/docs)
set(KINLUME_COMPRESSED_DOCS)
foreach(doc kinlume.1 changelog)
  set(compressed ${PROJECT_BINARY_DIR}/docs/${doc}.gz)
  add_custom_command(OUTPUT ${compressed}
                     COMMAND sh -c "gzip -9n -c \"$1\" > \"$2\"" sh ${KINLUME_RESOURCES}/${doc} ${compressed}
                     DEPENDS ${KINLUME_RESOURCES}/${doc}
                     COMMENT "Compressing ${doc}"
                     VERBATIM)
  list(APPEND KINLUME_COMPRESSED_DOCS ${compressed})
endforeach()
add_custom_target(kinlume_docs ALL DEPENDS ${KINLUME_COMPRESSED_DOCS})
install(FILES ${PROJECT_BINARY_DIR}/docs/kinlume.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_BINARY_DIR}/docs/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kinlume)

# The Debian package. dpkg-shlibdeps (from dpkg-dev) works out which Qt and
# system libraries it depends on, so the list follows the libraries the
# program is really linked with.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kinlume)
set(CPACK_PACKAGE_VENDOR "Kinlume developers")
set(CPACK_PACKAGE_CONTACT "Kinlume developers <developers@kinlume.example>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "sun-sign compatibility for friends, siblings and parents")
set(CPACK_PACKAGE_DESCRIPTION
    "Kinlume gives light-hearted compatibility readings based on sun signs.
Type a name, pick the dates of birth, and Kinlume tells you how well you get
along with a friend, a brother or sister, or your father and mother.
Everything happens on your own computer: nothing you enter is stored or sent
anywhere.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
# Debian's games section is for programs in /usr/games; Kinlume is an
# ordinary program in /usr/bin, an amusement that fits no other section.
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.kinlume.example/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The typeface the windows are laid out with when Verdana is not installed,
# and native windows on Wayland desktops (without it Kinlume runs through
# XWayland).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, qt6-wayland")
include(CPack)
