# The committed level objects and trap clips must be exactly what the object generator writes.
find_package(Python3 COMPONENTS Interpreter QUIET)
if(Python3_Interpreter_FOUND)
  add_test(NAME objectgen_output_is_committed
           COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/objectgen/objectgen.py --check)
endif()

# The objects demo's screenshot test runs the real executable offscreen.
if(TARGET test_game_level)
  target_compile_definitions(test_game_level PRIVATE PRANKSTER_EXECUTABLE="$<TARGET_FILE:prankster>"
                             PRANKSTER_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  add_dependencies(test_game_level prankster)
endif()
