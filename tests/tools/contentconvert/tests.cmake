# The converter's tests call its library in-process and run the real executable for its exit codes.
if(TARGET test_tools_contentconvert AND TARGET prankster-contentconvert)
  target_link_libraries(test_tools_contentconvert PRIVATE prankster_contentconvert_lib)
  target_compile_definitions(test_tools_contentconvert PRIVATE
    PRANKSTER_CONTENTCONVERT_TOOL="$<TARGET_FILE:prankster-contentconvert>")
  add_dependencies(test_tools_contentconvert prankster-contentconvert)
endif()
