# The committed skins, clips and catalogue entries must be exactly what the skin generator writes.
find_package(Python3 COMPONENTS Interpreter QUIET)
if(Python3_Interpreter_FOUND)
  add_test(NAME skingen_output_is_committed
           COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/skingen/skingen.py --check)
endif()
