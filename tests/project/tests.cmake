# Probes built on demand, each as if it were a source of the physics library: one include it may
# make and two it may not. They are not part of the normal build; ctest builds each one (one at a
# time, since they share the build folder) and expects the forbidden ones to fail to compile.
foreach(probe PhysicsSeesItsOwn PhysicsSeesApp PhysicsSeesRender)
  add_library(layer_probe_${probe} OBJECT EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/probes/${probe}.cpp)
  target_link_libraries(layer_probe_${probe} PRIVATE eng_physics)
  add_test(NAME project_layer_probe_${probe}
           COMMAND ${CMAKE_COMMAND} --build ${PROJECT_BINARY_DIR} --target layer_probe_${probe})
  set_tests_properties(project_layer_probe_${probe} PROPERTIES RESOURCE_LOCK layer_probes TIMEOUT 300)
endforeach()
set_tests_properties(project_layer_probe_PhysicsSeesApp project_layer_probe_PhysicsSeesRender PROPERTIES WILL_FAIL TRUE)
