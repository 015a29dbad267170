# The build's settings that every configuration shares: the language level, the options, the
# warning, sanitizer and fuzzing flags, and the packages found. Included by the game's build
# and by the probe scripts/deps-test builds in a clean root, so both link the same way.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE RelWithDebInfo)
endif()

# OFF, address (AddressSanitizer with UndefinedBehaviorSanitizer; ON means the same) or thread
# (ThreadSanitizer, for the suites whose code runs on more than one thread).
set(QUILLORY_SANITIZE OFF CACHE STRING "OFF, address (or ON) or thread")
set_property(CACHE QUILLORY_SANITIZE PROPERTY STRINGS OFF ON address thread)
option(QUILLORY_BENCH "Build the benchmarks" ON)
option(QUILLORY_SDL "Build the SDL2 backend" ON)
option(QUILLORY_WERROR "Treat compiler warnings as errors (on in scripts/test and CI)" OFF)
option(QUILLORY_FUZZ "Build the libFuzzer targets of tests/fuzz (clang, with ASan and UBSan)" OFF)

# The flags go on one interface target rather than the whole directory, so they reach exactly
# the project's own targets (every one links it: quillory_link_build_flags below), never a
# package's, and a target's flags can be read off the link graph.
add_library(quillory_build_flags INTERFACE)
target_compile_options(quillory_build_flags INTERFACE -Wall -Wextra -Wpedantic)
if(QUILLORY_WERROR)
  target_compile_options(quillory_build_flags INTERFACE -Werror)
endif()
string(TOLOWER "${QUILLORY_SANITIZE}" QUILLORY_SANITIZER)
if(QUILLORY_SANITIZER STREQUAL "thread")
  target_compile_options(quillory_build_flags INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(quillory_build_flags INTERFACE -fsanitize=thread)
elseif(QUILLORY_SANITIZER MATCHES "^(address|on|yes|true|1)$")
  target_compile_options(quillory_build_flags INTERFACE -fsanitize=address,undefined
    -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(quillory_build_flags INTERFACE -fsanitize=address,undefined)
elseif(NOT QUILLORY_SANITIZER MATCHES "^(off|no|false|0|)$")
  message(FATAL_ERROR "QUILLORY_SANITIZE is OFF, ON, address or thread, not '${QUILLORY_SANITIZE}'")
endif()
if(QUILLORY_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "QUILLORY_FUZZ needs clang (CXX=clang++): libFuzzer comes with it")
  endif()
  # Every library is instrumented for the fuzzer's coverage; only the targets link its main.
  # clang 14 cannot emit the function-type check of coroutines beside the coverage tables
  # ("Cannot represent a difference across sections"), so that one check is left out.
  target_compile_options(quillory_build_flags INTERFACE -fsanitize=fuzzer-no-link,address,undefined
    -fno-sanitize=function -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(quillory_build_flags INTERFACE -fsanitize=address,undefined)
endif()

# quillory_link_build_flags(): links the flags into every target made so far in the calling
# folder; called once every target there exists, so a target added later needs no line of
# its own.
function(quillory_link_build_flags)
  get_property(targets DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      target_link_libraries(${target} PRIVATE quillory_build_flags)
    endif()
  endforeach()
endfunction()

if(EMSCRIPTEN)
  include(${CMAKE_CURRENT_LIST_DIR}/web.cmake)
else()
  find_package(PkgConfig REQUIRED)
  find_package(nlohmann_json 3 REQUIRED)
  find_package(CURL REQUIRED)
  find_package(Threads REQUIRED)
  # Text shaping and glyphs: the engine lays text out itself, headless too.
  pkg_check_modules(TEXT REQUIRED IMPORTED_TARGET freetype2 harfbuzz)
  if(QUILLORY_SDL)
    pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_image)
    # Only the bare program the game is measured against draws its text with SDL_ttf.
    pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
  endif()
endif()
