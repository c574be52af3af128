# The save reader's fuzz run. libFuzzer needs clang, whatever compiler builds the rest, so the
# fuzzer is its own clang++ build of the codec's sources.
# ctest runs it for 45 s on a corpus seeded with the platform's save files.
set(nrbf_fuzz_dir ${PROJECT_BINARY_DIR}/fuzz/nrbf)
find_program(PRANKSTER_CLANGXX NAMES clang++ clang++-14)
if(PRANKSTER_CLANGXX)
  # The codec's own sources: it needs nothing beyond the standard library, which this build proves.
  get_target_property(nrbf_fuzz_sources prankster_savecodec SOURCES)
  list(APPEND nrbf_fuzz_sources ${CMAKE_CURRENT_LIST_DIR}/fuzz/NrbfReaderFuzzer.cpp)
  file(GLOB nrbf_fuzz_headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/game/data/*.h)
  set(nrbf_fuzzer ${nrbf_fuzz_dir}/nrbf_reader_fuzzer)
  add_custom_command(OUTPUT ${nrbf_fuzzer}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${nrbf_fuzz_dir}/corpus
    COMMAND ${PRANKSTER_CLANGXX} -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined
            -fno-sanitize-recover=undefined -I${PROJECT_SOURCE_DIR} ${nrbf_fuzz_sources} -o ${nrbf_fuzzer}
    DEPENDS ${nrbf_fuzz_sources} ${nrbf_fuzz_headers}
    COMMENT "Building the save reader's fuzzer with clang++"
    VERBATIM)
  add_custom_target(nrbf_reader_fuzzer ALL DEPENDS ${nrbf_fuzzer})
  add_test(NAME game_data_nrbf_reader_fuzz
    COMMAND ${nrbf_fuzzer} -max_total_time=45 -timeout=10 -max_len=16384 -malloc_limit_mb=64 -rss_limit_mb=2048
            -print_final_stats=1 -artifact_prefix=${nrbf_fuzz_dir}/ ${nrbf_fuzz_dir}/corpus
            ${PROJECT_SOURCE_DIR}/tests/fixtures/nrbf
    WORKING_DIRECTORY ${nrbf_fuzz_dir})
  set_tests_properties(game_data_nrbf_reader_fuzz PROPERTIES TIMEOUT 60)
else()
  add_test(NAME game_data_nrbf_reader_fuzz COMMAND sh -c "echo 'clang++ not found: no fuzz run'; exit 77")
  set_tests_properties(game_data_nrbf_reader_fuzz PROPERTIES SKIP_RETURN_CODE 77)
endif()

# The headless run's exit status after a failed save is checked on the real executable.
if(TARGET test_game_data AND TARGET prankster)
  target_compile_definitions(test_game_data PRIVATE PRANKSTER_EXECUTABLE="$<TARGET_FILE:prankster>"
                             PRANKSTER_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  add_dependencies(test_game_data prankster)
endif()
