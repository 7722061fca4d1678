# nv_layer_check(): writes the link graph of every library and program of the
# build to <build>/LayerGraph.cmake and adds the test that holds every
# include of the sources to that graph (see CheckLayers.cmake). Call it once,
# at the end of the top CMakeLists.txt.

function(_nv_collect_targets dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    _nv_collect_targets(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(nv_layer_check)
  _nv_collect_targets(${CMAKE_SOURCE_DIR} all)
  set(ours "")
  foreach(target IN LISTS all)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "STATIC_LIBRARY" OR type STREQUAL "EXECUTABLE")
      list(APPEND ours ${target})
    endif()
  endforeach()

  set(graph "set(NV_TARGETS ${ours})\n")
  foreach(target IN LISTS ours)
    get_target_property(dir ${target} SOURCE_DIR)
    get_target_property(sources ${target} SOURCES)
    get_target_property(links ${target} LINK_LIBRARIES)
    get_target_property(test ${target} NV_TEST_PROGRAM)
    set(files "")
    foreach(source IN LISTS sources)
      if(source MATCHES "\\.(cpp|h)$")
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${dir} NORMALIZE OUTPUT_VARIABLE path)
        cmake_path(RELATIVE_PATH path BASE_DIRECTORY ${CMAKE_SOURCE_DIR})
        list(APPEND files ${path})
      endif()
    endforeach()
    set(own "")
    foreach(link IN LISTS links)
      if(link IN_LIST ours)
        list(APPEND own ${link})
      endif()
    endforeach()
    cmake_path(RELATIVE_PATH dir BASE_DIRECTORY ${CMAKE_SOURCE_DIR})
    string(APPEND graph "set(NV_${target}_DIR \"${dir}\")\n"
                        "set(NV_${target}_SOURCES ${files})\n"
                        "set(NV_${target}_LINKS ${own})\n"
                        "set(NV_${target}_TEST ${test})\n")
  endforeach()
  # Qt Widgets class headers: only window layers include them.
  get_target_property(qt_includes Qt6::Widgets INTERFACE_INCLUDE_DIRECTORIES)
  foreach(include IN LISTS qt_includes)
    if(include MATCHES "/QtWidgets$")
      string(APPEND graph "set(NV_WIDGETS_INCLUDE \"${include}\")\n")
    endif()
  endforeach()
  file(WRITE ${CMAKE_BINARY_DIR}/LayerGraph.cmake "${graph}")

  add_test(NAME layer_includes
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DGRAPH=${CMAKE_BINARY_DIR}/LayerGraph.cmake
            -P ${CMAKE_SOURCE_DIR}/cmake/CheckLayers.cmake)
  add_test(NAME layer_check_finds_faults
    COMMAND ${CMAKE_COMMAND} -P ${CMAKE_SOURCE_DIR}/cmake/tests/CheckLayersTest.cmake)
endfunction()
