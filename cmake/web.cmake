# The browser build (Emscripten). Libraries come from the prefix scripts/web-libs builds from
# Debian's sources (QUILLORY_WEB_PREFIX); JSON is Debian's header-only package copied in, so
# no host header folder lands on the include path. HTTP is the browser's fetch, and nothing
# needs threads: the engine's main-thread queue carries every asynchronous result.
if(NOT QUILLORY_WEB_PREFIX)
  message(FATAL_ERROR "web build: set QUILLORY_WEB_PREFIX (scripts/web does)")
endif()
list(APPEND CMAKE_PREFIX_PATH ${QUILLORY_WEB_PREFIX})
list(APPEND CMAKE_FIND_ROOT_PATH ${QUILLORY_WEB_PREFIX})
# Our prefix, never the compiler's own SDL2 port files (those would try to download SDL).
set(web_find PATHS ${QUILLORY_WEB_PREFIX}/lib/cmake NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
foreach(pkg SDL2 SDL2_ttf SDL2_image)  # a new prefix must not meet the last one's package files
  set(${pkg}_DIR ${QUILLORY_WEB_PREFIX}/lib/cmake/${pkg} CACHE PATH "" FORCE)
endforeach()
find_package(SDL2 REQUIRED CONFIG ${web_find})
find_package(SDL2_ttf REQUIRED CONFIG ${web_find})
# SDL_image decodes PNG with its built-in stb code; its package file still asks for libpng.
add_library(PNG::PNG INTERFACE IMPORTED)
find_package(SDL2_image REQUIRED CONFIG ${web_find})

file(COPY /usr/include/nlohmann DESTINATION ${CMAKE_BINARY_DIR}/web-include)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE
  ${CMAKE_BINARY_DIR}/web-include)
# The SDL libraries stand in under the name the desktop's pkg-config gives them.
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_include_directories(PkgConfig::SDL2 SYSTEM INTERFACE ${QUILLORY_WEB_PREFIX}/include)
target_link_libraries(PkgConfig::SDL2 INTERFACE SDL2::SDL2-static SDL2_image::SDL2_image-static)
# The engine's text layout: FreeType for glyphs, HarfBuzz for shaping, both from the prefix.
add_library(PkgConfig::TEXT INTERFACE IMPORTED)
target_include_directories(PkgConfig::TEXT SYSTEM INTERFACE ${QUILLORY_WEB_PREFIX}/include
  ${QUILLORY_WEB_PREFIX}/include/freetype2 ${QUILLORY_WEB_PREFIX}/include/harfbuzz)
target_link_libraries(PkgConfig::TEXT INTERFACE ${QUILLORY_WEB_PREFIX}/lib/libharfbuzz.a
  ${QUILLORY_WEB_PREFIX}/lib/libfreetype.a)
# The engine's browser side: fetch for HTTP, IndexedDB for the data folder.
get_filename_component(web_root ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
set(QUILLORY_WEB_ENGINE_SOURCES
  ${web_root}/src/engine/backend/web/http_fetch.cpp
  ${web_root}/src/engine/backend/web/web_storage.cpp
  ${web_root}/src/engine/backend/web/font_fetch.cpp)

target_include_directories(quillory_build_flags SYSTEM BEFORE INTERFACE ${web_root}/cmake/web-include)
# Bad files reach the JSON reader's exceptions, so they must be catchable here too.
target_compile_options(quillory_build_flags INTERFACE -fexceptions -Wno-deprecated-experimental-coroutine)
target_link_options(quillory_build_flags INTERFACE -fexceptions)

# Size first: the .wasm is most of what a first visit downloads. -Oz at compile and link (the
# link runs binaryen's wasm-opt with its size passes); a frame of the game costs little more.
# Link-time optimisation lets the linker drop and merge code across files: a smaller module
# compiles sooner in the browser, which is what the first frame waits for.
set(CMAKE_CXX_FLAGS_RELEASE "-Oz -flto -DNDEBUG")
set(CMAKE_C_FLAGS_RELEASE "-Oz -flto -DNDEBUG")
set(web_size_options -Oz -flto)

# What SDL's own JS code calls on, as the compiler's SDL port would pull in.
# (a file, since the names start with a "$" that the shell would eat).
set(web_sdl_js "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web_root}/cmake/web-sdl-js-deps.json")

# The page: the game linked to a .js (our own index.html loads it) with the content and the
# fonts packed into one .data file under the paths the desktop build reads them from.
function(quillory_web_page)
  set(fonts ${QUILLORY_WEB_FONT_DIR})
  if(NOT fonts)
    set(fonts /usr/share/fonts/truetype/dejavu)
  endif()
  add_executable(quillory src/app/web_main.cpp)
  target_link_libraries(quillory PRIVATE quillory_app quillory_sdl)
  target_compile_definitions(quillory PRIVATE QUILLORY_HAS_SDL=1)
  target_link_options(quillory PRIVATE
    ${web_sdl_js} ${web_size_options} -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=33554432 -sENVIRONMENT=web -sFORCE_FILESYSTEM=1
    -lidbfs.js -sEXPORTED_FUNCTIONS=_main,_quillory_command,_quillory_back,_quillory_fetch_done,_malloc,_free
    -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString
    "SHELL:--pre-js ${CMAKE_CURRENT_SOURCE_DIR}/src/app/web/pre.js"
    "SHELL:--preload-file ${CMAKE_CURRENT_SOURCE_DIR}/content@/content"
    "SHELL:--preload-file ${fonts}/DejaVuSans.ttf@/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
    "SHELL:--preload-file ${fonts}/DejaVuSans-Bold.ttf@/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf")
  if(QUILLORY_WEB_SETTINGS)
    target_link_options(quillory PRIVATE
      "SHELL:--preload-file ${QUILLORY_WEB_SETTINGS}@/web/settings.json")
  endif()
  set_target_properties(quillory PROPERTIES SUFFIX ".js"
    LINK_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/app/web/pre.js)
  configure_file(${CMAKE_CURRENT_SOURCE_DIR}/src/app/web/index.html
    ${CMAKE_BINARY_DIR}/index.html COPYONLY)

  # A bare SDL page opening the same fonts and audio and drawing the same quads, the baseline
  # the page's speed is measured against; built with the same size options.
  add_executable(bare_page bench/web/bare_page.cpp)
  target_link_libraries(bare_page PRIVATE SDL2::SDL2-static SDL2_ttf::SDL2_ttf-static)
  target_link_options(bare_page PRIVATE ${web_sdl_js} ${web_size_options} -sALLOW_MEMORY_GROWTH=1
    -sENVIRONMENT=web -sFORCE_FILESYSTEM=1 -sEXPORTED_FUNCTIONS=_main -sEXPORTED_RUNTIME_METHODS=ccall
    "SHELL:--preload-file ${fonts}/DejaVuSans.ttf@/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
    "SHELL:--preload-file ${fonts}/DejaVuSans-Bold.ttf@/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf")
  set_target_properties(bare_page PROPERTIES SUFFIX ".js")
  configure_file(${CMAKE_CURRENT_SOURCE_DIR}/bench/web/bare.html
    ${CMAKE_BINARY_DIR}/bare.html COPYONLY)
endfunction()
