# Every level of the catalogue must be winnable: the autopilot plays each with two seeds.
if(TARGET prankster AND TARGET prankster-levels)
  add_test(NAME autopilot_wins_every_level
           COMMAND ${PROJECT_SOURCE_DIR}/scripts/autopilot-sweep.sh $<TARGET_FILE:prankster>
                   $<TARGET_FILE:prankster-levels> 1 2)
  set_tests_properties(autopilot_wins_every_level PROPERTIES TIMEOUT 1800)
endif()
