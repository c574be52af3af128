# The nav tests also run the baking tool on a fixture house; they learn where it is from a define.
if(TARGET test_engine_nav AND TARGET prankster-navbake)
  target_compile_definitions(test_engine_nav PRIVATE PRANKSTER_NAVBAKE_TOOL="$<TARGET_FILE:prankster-navbake>")
  add_dependencies(test_engine_nav prankster-navbake)
endif()
