# The service tests start the local nginx through scripts/services.sh, and fake faults nginx cannot
# give with the engine tests' one-answer server.
target_sources(test_game_services PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../../engine/platform/LocalHttpServer.cpp)
target_compile_definitions(test_game_services PRIVATE PRANKSTER_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
