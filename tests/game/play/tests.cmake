# Starting a level from the command line runs the real executable.
if(TARGET test_game_play AND TARGET prankster)
  target_compile_definitions(test_game_play PRIVATE PRANKSTER_EXECUTABLE="$<TARGET_FILE:prankster>"
                             PRANKSTER_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  add_dependencies(test_game_play prankster)
endif()
