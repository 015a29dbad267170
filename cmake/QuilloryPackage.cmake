# The Debian package (`cpack` in the build folder, or scripts/package): what the install rules
# put in place, under /usr, with its runtime libraries found by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillory)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Quillory developers")
set(CPACK_PACKAGE_CONTACT "The Quillory developers <feedback@quillory.example>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://quillory.example/games/quillory")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# The synopsis and the extended description, which Debian wants apart.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "casual puzzle game of coloured tiles on a diamond grid")
# Debian shows the extended part as written, so it is wrapped here.
set(CPACK_PACKAGE_DESCRIPTION "Each level shows fixed start, end and waypoint tiles on a \
diamond-shaped\n\
grid and a few loose groups of coloured tiles. Drag the groups onto the grid so\n\
that the tiles link every start to its end; a level is solved when every tile\n\
touches as many neighbours as in the solution.\n\
\n\
Two chapters, Bridge and Tangram, tutorial pages on the first levels, hints,\n\
light and dark themes, music and sound effects. It also runs headless, driven\n\
by a script.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time rather than linked, so dpkg-shlibdeps cannot see them: the font chain,
# and libcurl, opened by the first download (the oldest with every function the game calls).
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "fonts-dejavu-core, fonts-noto-core, fonts-noto-cjk, fonts-symbola, fonts-noto-color-emoji, libcurl4 (>= 7.68.0)")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
