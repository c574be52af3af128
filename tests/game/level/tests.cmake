# The committed level objects and trap clips must be exactly what the object generator writes,
# brought to the current content format by the converter.
find_package(Python3 COMPONENTS Interpreter QUIET)
if(Python3_Interpreter_FOUND AND TARGET prankster-contentconvert)
  add_test(NAME objectgen_output_is_committed
           COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-generated.sh ${Python3_EXECUTABLE}
                   $<TARGET_FILE:prankster-contentconvert> ${PROJECT_SOURCE_DIR}/tools/objectgen/objectgen.py)
endif()

# The objects demo's screenshot test runs the real executable offscreen.
if(TARGET test_game_level)
  target_compile_definitions(test_game_level PRIVATE PRANKSTER_EXECUTABLE="$<TARGET_FILE:prankster>"
                             PRANKSTER_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  add_dependencies(test_game_level prankster)
endif()
