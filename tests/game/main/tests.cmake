# The command-line tests run the real executables; they learn where they are from compile definitions.
if(TARGET test_game_main AND TARGET prankster)
  target_compile_definitions(test_game_main PRIVATE PRANKSTER_EXECUTABLE="$<TARGET_FILE:prankster>")
  add_dependencies(test_game_main prankster)
  if(TARGET prankster-navbake)
    target_compile_definitions(test_game_main PRIVATE PRANKSTER_NAVBAKE="$<TARGET_FILE:prankster-navbake>")
    add_dependencies(test_game_main prankster-navbake)
  endif()
endif()
