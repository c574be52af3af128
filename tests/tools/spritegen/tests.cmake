# The picture generator's tests draw the catalogue in-process and decode the committed PNGs. With
# the tools switched off the generator's library is still built here for them.
if(TARGET test_tools_spritegen)
  if(NOT TARGET prankster_spritegen_lib)
    add_subdirectory(${PROJECT_SOURCE_DIR}/tools/spritegen ${PROJECT_BINARY_DIR}/tools/spritegen)
  endif()
  target_link_libraries(test_tools_spritegen PRIVATE prankster_spritegen_lib stb nlohmann_json::nlohmann_json)
endif()
