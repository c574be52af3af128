# The committed furniture, house prefabs, nav meshes and level catalogue must be exactly what the
# house tool writes (its nav bakes included), brought to the current content format by the converter.
find_package(Python3 COMPONENTS Interpreter QUIET)
if(Python3_Interpreter_FOUND AND TARGET prankster-contentconvert AND TARGET prankster-navbake)
  add_test(NAME housegen_output_is_committed
           COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-generated.sh ${Python3_EXECUTABLE}
                   $<TARGET_FILE:prankster-contentconvert> ${PROJECT_SOURCE_DIR}/tools/housegen/housegen.py)
  set_tests_properties(housegen_output_is_committed PROPERTIES
                       ENVIRONMENT "PRANKSTER_NAVBAKE=$<TARGET_FILE:prankster-navbake>")
endif()
