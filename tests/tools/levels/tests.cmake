# The validator's tests call its library in-process and run the real executable for its exit codes
# and output; the house tool is run on broken house files.
find_package(Python3 COMPONENTS Interpreter QUIET)
if(TARGET test_tools_levels AND TARGET prankster-levels)
  target_link_libraries(test_tools_levels PRIVATE prankster_levels_lib)
  target_compile_definitions(test_tools_levels PRIVATE
    PRANKSTER_LEVELS_TOOL="$<TARGET_FILE:prankster-levels>"
    PRANKSTER_NAVBAKE_TOOL="$<TARGET_FILE:prankster-navbake>"
    PRANKSTER_PYTHON="${Python3_EXECUTABLE}"
    PRANKSTER_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  add_dependencies(test_tools_levels prankster-levels prankster-navbake)
endif()

# CI holds the real catalogue and houses to every invariant.
if(TARGET prankster-levels)
  add_test(NAME prankster_levels_check_real_houses COMMAND prankster-levels check)
endif()
