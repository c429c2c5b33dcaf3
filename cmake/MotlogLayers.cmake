# The layers as the build sees them: every library of ours (motlog_*) in a
# folder of its own, and the libraries it links. A file may include the
# headers of its own library and of the libraries that library links,
# directly or through others, and no others: an include that points back up
# (the view including the application, the document including the view)
# stops the build, and so does a circle of libraries, and a circle of
# folders whose files include each other's headers (also two folders of
# one library, such as a private subfolder and its parent). The include folders
# enforce the same when compiling; this says which arrow is wrong and also
# catches a header that the include folders would let through by chance.
#
# motlog_check_layers(): call once all targets are defined. Writes the
# table of layers and adds the target check_layers, which every build runs.

function(_motlog_collect_libraries dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  set(found)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "STATIC_LIBRARY" AND target MATCHES "^motlog_")
      list(APPEND found ${target})
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir ${subdirs})
    _motlog_collect_libraries(${subdir} more)
    list(APPEND found ${more})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

function(motlog_check_layers)
  _motlog_collect_libraries(${CMAKE_SOURCE_DIR} all)
  # Only the program's libraries and the tests' support library: the test
  # programs, benchmarks and fuzzers sit on top of everything.
  set(layers)
  foreach(target ${all})
    get_target_property(dir ${target} SOURCE_DIR)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${dir})
    if(rel MATCHES "^(bench|fuzz)(/|$)" OR rel STREQUAL "tests")
      continue()
    endif()
    list(APPEND layers ${target})
  endforeach()

  set(table "# Made by motlog_check_layers(); read by CheckLayers.cmake.\n")
  string(APPEND table "set(MOTLOG_SOURCE_DIR \"${CMAKE_SOURCE_DIR}\")\n")
  string(APPEND table "set(MOTLOG_LAYERS ${layers})\n")
  foreach(target ${layers})
    get_target_property(dir ${target} SOURCE_DIR)
    get_target_property(sources ${target} SOURCES)
    set(files)
    foreach(source ${sources})
      if(source MATCHES "\\.(cpp|h)$")
        if(NOT IS_ABSOLUTE ${source})
          set(source ${dir}/${source})
        endif()
        list(APPEND files ${source})
      endif()
    endforeach()
    # The libraries it links, directly or through others.
    set(reach)
    set(queue ${target})
    while(queue)
      list(POP_FRONT queue current)
      get_target_property(links ${current} LINK_LIBRARIES)
      if(NOT links)
        continue()
      endif()
      foreach(link ${links})
        if(link IN_LIST layers AND NOT link IN_LIST reach)
          list(APPEND reach ${link})
          list(APPEND queue ${link})
        endif()
      endforeach()
    endwhile()
    if(target IN_LIST reach)
      message(FATAL_ERROR "Layers: ${target} links itself through the libraries it links; "
                          "the libraries must not form a circle")
    endif()
    string(APPEND table "set(MOTLOG_LAYER_DIR_${target} \"${dir}\")\n")
    string(APPEND table "set(MOTLOG_LAYER_FILES_${target} \"${files}\")\n")
    string(APPEND table "set(MOTLOG_LAYER_REACH_${target} \"${reach}\")\n")
  endforeach()
  file(WRITE ${CMAKE_BINARY_DIR}/MotlogLayers.table.cmake "${table}")
  add_custom_target(check_layers ALL
    COMMAND ${CMAKE_COMMAND} -DTABLE=${CMAKE_BINARY_DIR}/MotlogLayers.table.cmake
            -P ${CMAKE_SOURCE_DIR}/cmake/CheckLayers.cmake
    COMMENT "Checking that every include points down the layers"
    VERBATIM)
endfunction()
