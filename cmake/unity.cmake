# Unity builds (-DCMAKE_UNITY_BUILD=ON) compile a dozen sources as one, which CI uses for its
# sanitizer and fuzz builds to halve their compile time on a small machine. These sources keep
# file-local names that a neighbour in the same batch also uses, so they are compiled alone.
set(QUILLORY_UNITY_ALONE
  src/assets/sounds/music_loop.cpp
  src/assets/sounds/tone.cpp
  src/assets/tile_art.cpp
  src/engine/backend/sdl/scene_drawer.cpp
  src/engine/tween/tweens.cpp
  src/platform/ads/banner_view.cpp
  src/scenes/chapter_end_panel.cpp
  src/scenes/level_select_screen.cpp
  src/scenes/main_scene.cpp
  src/scenes/message_windows.cpp
  src/scenes/options_window.cpp
  src/scenes/play_widgets.cpp
  src/scenes/tutorial_pages.cpp
  src/services/promo/banner_controller.cpp
  tests/board/shipped_levels_test.cpp
  tests/engine_io/resources_test.cpp
  tests/sdl/screen_test.cpp
  tests/sdl/still_picture_test.cpp
  tests/ui/switch_button_test.cpp
)
list(TRANSFORM QUILLORY_UNITY_ALONE PREPEND "${CMAKE_CURRENT_SOURCE_DIR}/")
set_source_files_properties(${QUILLORY_UNITY_ALONE} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
