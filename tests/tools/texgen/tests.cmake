# The texture generator's tests draw the catalogue in-process and decode the committed PNGs.
if(TARGET test_tools_texgen)
  if(NOT TARGET prankster_texgen_lib)
    add_subdirectory(${PROJECT_SOURCE_DIR}/tools/texgen ${PROJECT_BINARY_DIR}/tools/texgen)
  endif()
  target_link_libraries(test_tools_texgen PRIVATE prankster_texgen_lib)
endif()
