# Installing the game like a desktop program: the binary in bin/, its content in
# share/quillory/content (the binary looks there, relative to itself), a desktop entry,
# icons drawn from the game's own art, AppStream metadata, a man page and the doc files a
# Debian package carries. Everything generated here is built by the default target.

# The binary finds its content at <its folder>/../share/quillory/content, so the program's
# folder is one level under the prefix: bin by default, games in the Debian package (where
# the distribution keeps its games).
set(QUILLORY_BIN_DIR bin CACHE STRING "Folder under the prefix for the program: bin or games")
if(NOT QUILLORY_BIN_DIR MATCHES "^[A-Za-z0-9_.-]+$" OR QUILLORY_BIN_DIR MATCHES "^[.]+$")
  message(FATAL_ERROR "QUILLORY_BIN_DIR must be one folder name (bin, games), "
    "not ${QUILLORY_BIN_DIR}: the program finds its content at ../share from there")
endif()
set(QUILLORY_SHARE_DIR share)
set(QUILLORY_APP_ID example.quillory.Quillory)
set(QUILLORY_PACKAGING_DIR ${CMAKE_CURRENT_SOURCE_DIR}/packaging)

# The newest changelog entry is the release: its version must be the project's, and its date
# and notes go into the AppStream release.
file(STRINGS ${QUILLORY_PACKAGING_DIR}/changelog changelog_lines)
list(GET changelog_lines 0 changelog_head)
if(NOT changelog_head MATCHES "^quillory \\(([^)]+)\\) ")
  message(FATAL_ERROR "packaging/changelog must start with \"quillory (VERSION) ...\"")
endif()
set(QUILLORY_RELEASE_VERSION ${CMAKE_MATCH_1})
if(NOT QUILLORY_RELEASE_VERSION STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "packaging/changelog's newest entry is ${QUILLORY_RELEASE_VERSION}, "
    "the project is ${PROJECT_VERSION}: add an entry for the new version")
endif()
set(QUILLORY_RELEASE_DATE "")
set(QUILLORY_RELEASE_NOTES "")
foreach(line IN LISTS changelog_lines)
  if(line MATCHES "^ -- .*  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(FIND months ${CMAKE_MATCH_2} month)
    math(EXPR month "${month} + 1")
    math(EXPR day "${CMAKE_MATCH_1}")
    foreach(part month day)
      if(${part} LESS 10)
        set(${part} 0${${part}})
      endif()
    endforeach()
    set(QUILLORY_RELEASE_DATE ${CMAKE_MATCH_3}-${month}-${day})
    break()
  elseif(line MATCHES "^  [*] (.*)$")
    string(APPEND QUILLORY_RELEASE_NOTES " ${CMAKE_MATCH_1}")
  elseif(line MATCHES "^    (.*)$")
    string(APPEND QUILLORY_RELEASE_NOTES " ${CMAKE_MATCH_1}")
  endif()
endforeach()
if(NOT QUILLORY_RELEASE_DATE)
  message(FATAL_ERROR "packaging/changelog's newest entry has no \" -- name  date\" line")
endif()
string(STRIP "${QUILLORY_RELEASE_NOTES}" QUILLORY_RELEASE_NOTES)
string(REPLACE "&" "&amp;" QUILLORY_RELEASE_NOTES "${QUILLORY_RELEASE_NOTES}")
string(REPLACE "<" "&lt;" QUILLORY_RELEASE_NOTES "${QUILLORY_RELEASE_NOTES}")
string(REPLACE ">" "&gt;" QUILLORY_RELEASE_NOTES "${QUILLORY_RELEASE_NOTES}")
configure_file(${QUILLORY_PACKAGING_DIR}/quillory.metainfo.xml.in
  ${CMAKE_CURRENT_BINARY_DIR}/${QUILLORY_APP_ID}.metainfo.xml @ONLY)

# Compressed the way Debian ships documentation: best compression, no name or time stamp.
set(QUILLORY_DOC_OUT ${CMAKE_CURRENT_BINARY_DIR}/doc)
set(quillory_data_files)
foreach(pair "changelog;changelog.gz" "quillory.6;quillory.6.gz")
  list(GET pair 0 in)
  list(GET pair 1 out)
  add_custom_command(OUTPUT ${QUILLORY_DOC_OUT}/${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${QUILLORY_DOC_OUT}
    COMMAND sh -c "gzip -9n -c \"$1\" > \"$2\"" sh ${QUILLORY_PACKAGING_DIR}/${in}
      ${QUILLORY_DOC_OUT}/${out}
    DEPENDS ${QUILLORY_PACKAGING_DIR}/${in} VERBATIM)
  list(APPEND quillory_data_files ${QUILLORY_DOC_OUT}/${out})
endforeach()

# Icons at the hicolor theme's usual sizes, drawn by the game's off-screen renderer.
set(QUILLORY_ICON_SIZES 16 24 32 48 64 128 256 512)
if(QUILLORY_SDL)
  add_executable(iconart tools/iconart/iconart_main.cpp)
  target_link_libraries(iconart PRIVATE quillory_scenes quillory_sdl)
  set(icon_files)
  foreach(size ${QUILLORY_ICON_SIZES})
    list(APPEND icon_files ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}/apps/${QUILLORY_APP_ID}.png)
  endforeach()
  add_custom_command(OUTPUT ${icon_files}
    COMMAND iconart ${CMAKE_CURRENT_BINARY_DIR}/icons ${QUILLORY_APP_ID} ${QUILLORY_ICON_SIZES}
    DEPENDS iconart VERBATIM)
  list(APPEND quillory_data_files ${icon_files})
  install(DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/icons/
    DESTINATION ${QUILLORY_SHARE_DIR}/icons/hicolor)
else()
  message(STATUS "quillory: no SDL, so no icons are drawn or installed")
endif()
add_custom_target(quillory_data ALL DEPENDS ${quillory_data_files})

install(TARGETS quillory RUNTIME DESTINATION ${QUILLORY_BIN_DIR})
install(DIRECTORY content/ DESTINATION ${QUILLORY_SHARE_DIR}/quillory/content)
install(FILES ${QUILLORY_PACKAGING_DIR}/quillory.desktop
  DESTINATION ${QUILLORY_SHARE_DIR}/applications RENAME ${QUILLORY_APP_ID}.desktop)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${QUILLORY_APP_ID}.metainfo.xml
  DESTINATION ${QUILLORY_SHARE_DIR}/metainfo)
install(FILES ${QUILLORY_PACKAGING_DIR}/copyright ${QUILLORY_DOC_OUT}/changelog.gz
  DESTINATION ${QUILLORY_SHARE_DIR}/doc/quillory)
install(FILES ${QUILLORY_DOC_OUT}/quillory.6.gz DESTINATION ${QUILLORY_SHARE_DIR}/man/man6)
