# The panel's screenshot test runs the real executable offscreen.
if(TARGET test_game_debug)
  target_compile_definitions(test_game_debug PRIVATE PRANKSTER_EXECUTABLE="$<TARGET_FILE:prankster>"
                             PRANKSTER_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  add_dependencies(test_game_debug prankster)
endif()
