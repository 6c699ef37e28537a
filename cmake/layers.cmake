# add_layer(name FOLDERS ... [USES layers...] [LIBRARIES ...])
#
# A layer sees its own folders and those of the layers that it uses, and nothing else: each gets an include
# directory that holds links to just its folders, so a wrong include fails the build.
# Layers are object libraries because components register themselves, and an archive would drop those that
# only the content names.
function(add_layer name)
  cmake_parse_arguments(LAYER "" "" "FOLDERS;USES;LIBRARIES" ${ARGN})
  set(include_dir ${CMAKE_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${include_dir})
  set(sources)
  foreach(folder IN LISTS LAYER_FOLDERS)
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${include_dir}/${folder} SYMBOLIC)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

  add_library(${name} OBJECT ${sources})
  target_include_directories(${name} PUBLIC ${include_dir})
  target_link_libraries(${name} PUBLIC fmt::fmt ${LAYER_USES} PRIVATE ${LAYER_LIBRARIES})
  layers_under(all ${LAYER_USES})
  set_target_properties(${name} PROPERTIES LAYERS "${name};${all}")
endfunction()

# add_program(name SOURCES ... USES layers... [LIBRARIES ...])
function(add_program name)
  cmake_parse_arguments(PROGRAM "" "" "SOURCES;USES;LIBRARIES" ${ARGN})
  add_executable(${name} ${PROGRAM_SOURCES})
  layers_under(all ${PROGRAM_USES})
  target_link_libraries(${name} PRIVATE ${all} ${PROGRAM_LIBRARIES})
endfunction()

# The given layers with all that they stand on.
function(layers_under result)
  set(all)
  foreach(layer IN LISTS ARGN)
    get_target_property(layers ${layer} LAYERS)
    list(APPEND all ${layers})
  endforeach()
  list(REMOVE_DUPLICATES all)
  set(${result} ${all} PARENT_SCOPE)
endfunction()
