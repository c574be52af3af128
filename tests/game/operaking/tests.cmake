# The committed arena scene and its result popups must be exactly what the arena generator writes,
# brought to the current content format by the converter.
find_package(Python3 COMPONENTS Interpreter QUIET)
if(Python3_Interpreter_FOUND AND TARGET prankster-contentconvert)
  add_test(NAME arenagen_output_is_committed
           COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-generated.sh ${Python3_EXECUTABLE}
                   $<TARGET_FILE:prankster-contentconvert> ${PROJECT_SOURCE_DIR}/tools/arenagen/arenagen.py)
endif()
