# The screenshot test runs the real prankster executable offscreen; it is told where it is at build time.
if(TARGET test_engine_render AND TARGET prankster)
  target_compile_definitions(test_engine_render PRIVATE PRANKSTER_EXECUTABLE="$<TARGET_FILE:prankster>"
                             PRANKSTER_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  add_dependencies(test_engine_render prankster)
endif()

# Window tests open a GL context in the test process itself, on the offscreen driver.
if(TARGET test_engine_render)
  add_test(NAME engine_render_offscreen_window
           COMMAND test_engine_render --gtest_filter=GameWindowTest.*
           WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
  set_tests_properties(engine_render_offscreen_window PROPERTIES TIMEOUT 300 ENVIRONMENT
    "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0")
endif()
