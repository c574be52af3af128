# Every level of the catalogue must be winnable: the autopilot plays each with two seeds.
if(TARGET prankster AND TARGET prankster-levels)
  add_test(NAME autopilot_wins_every_level
           COMMAND ${PROJECT_SOURCE_DIR}/scripts/autopilot-sweep.sh $<TARGET_FILE:prankster>
                   $<TARGET_FILE:prankster-levels> 1 2)
  set_tests_properties(autopilot_wins_every_level PROPERTIES TIMEOUT 1800)
endif()

# The panel's screenshot test runs the real executable offscreen.
if(TARGET test_game_debug)
  target_compile_definitions(test_game_debug PRIVATE PRANKSTER_EXECUTABLE="$<TARGET_FILE:prankster>"
                             PRANKSTER_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  add_dependencies(test_game_debug prankster)
endif()
