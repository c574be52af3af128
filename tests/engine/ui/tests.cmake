# The interface screenshot test runs the real prankster executable offscreen.
if(TARGET test_engine_ui AND TARGET prankster)
  target_compile_definitions(test_engine_ui PRIVATE PRANKSTER_EXECUTABLE="$<TARGET_FILE:prankster>"
                             PRANKSTER_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  add_dependencies(test_engine_ui prankster)
endif()
