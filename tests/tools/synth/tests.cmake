# The synthesiser's tests render clips in-process and read the catalog with the JSON library the
# game already uses.
if(TARGET test_tools_synth)
  target_link_libraries(test_tools_synth PRIVATE prankster_synth_lib nlohmann_json::nlohmann_json)
endif()
