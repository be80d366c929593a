# The system's layers. Each is an OBJECT library compiled against an include root of its own
# that holds links to just the folders it may use, so including a higher layer fails the build;
# a CTest per layer checks every include line against the same list.

set(ZEK_LAYER_ROOTS ${CMAKE_BINARY_DIR}/layers)

# zek_layer(name FOLDERS folder... [USES layer...] [PLATFORM])
# FOLDERS are the layer's source folders; USES the layers below it that it may include; PLATFORM
# lets it reach the platform's headers (<mac/...>).
function(zek_layer name)
  cmake_parse_arguments(ARG "PLATFORM" "" "FOLDERS;USES" ${ARGN})
  set(target zek_${name})
  set(sources)
  foreach(folder ${ARG_FOLDERS})
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  add_library(${target} OBJECT ${sources})

  set(visible ${ARG_FOLDERS})
  foreach(used ${ARG_USES})
    get_property(used_folders GLOBAL PROPERTY zek_layer_${used}_folders)
    if(NOT used_folders)
      message(FATAL_ERROR "layer ${name} uses ${used}, which is not defined before it")
    endif()
    list(APPEND visible ${used_folders})
  endforeach()
  set(root ${ZEK_LAYER_ROOTS}/${name})
  file(REMOVE_RECURSE ${root})
  foreach(folder ${visible})
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endforeach()
  set_property(GLOBAL PROPERTY zek_layer_${name}_folders ${ARG_FOLDERS})

  target_include_directories(${target} PRIVATE ${root} ${CMAKE_SOURCE_DIR}/include)
  set(headers kx zek ryx)
  if(ARG_PLATFORM)
    target_link_libraries(${target} PRIVATE platform)
    list(APPEND headers mac)
  endif()
  set_target_properties(${target} PROPERTIES
    CXX_VISIBILITY_PRESET hidden C_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  if(ZEK_HAS_NO_GNU_UNIQUE)
    # Lets dlclose really unload the module, so every fixture gets fresh plug-in statics.
    target_compile_options(${target} PRIVATE -fno-gnu-unique)
  endif()
  zek_strict(${target})

  list(JOIN ARG_FOLDERS "," folder_list)
  list(JOIN visible "," visible_list)
  list(JOIN headers "," header_list)
  add_test(NAME layer_${name}_includes
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${CMAKE_SOURCE_DIR} -DFOLDERS=${folder_list}
      -DVISIBLE=${visible_list} -DHEADERS=${header_list}
      -P ${CMAKE_SOURCE_DIR}/cmake/CheckLayerIncludes.cmake)
  set_tests_properties(layer_${name}_includes PROPERTIES LABELS layers)
endfunction()

# zek_system_of(layer...): one target that brings every layer's objects, in the order given, with
# the include paths and libraries of the whole system, for the module, the tests and the demo.
function(zek_system_of)
  add_library(zek_system INTERFACE)
  foreach(name ${ARGN})
    target_sources(zek_system INTERFACE $<TARGET_OBJECTS:zek_${name}>)
    add_dependencies(zek_system zek_${name})
  endforeach()
  target_include_directories(zek_system INTERFACE ${CMAKE_SOURCE_DIR}/include ${CMAKE_SOURCE_DIR})
  target_link_libraries(zek_system INTERFACE platform ZLIB::ZLIB)
  if(ZEK_HAS_NO_GNU_UNIQUE)
    target_compile_options(zek_system INTERFACE -fno-gnu-unique)
  endif()
endfunction()
