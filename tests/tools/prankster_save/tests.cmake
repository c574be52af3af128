# The tool's tests run the real executable; they learn where it is from a compile definition.
if(TARGET test_tools_prankster_save AND TARGET prankster-save)
  target_compile_definitions(test_tools_prankster_save PRIVATE PRANKSTER_SAVE_TOOL="$<TARGET_FILE:prankster-save>")
  add_dependencies(test_tools_prankster_save prankster-save)
endif()
