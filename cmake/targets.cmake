# How a folder of sources becomes a library.

set(empty_source ${PROJECT_BINARY_DIR}/empty.cpp)
file(CONFIGURE OUTPUT ${empty_source} CONTENT "")

set(common_headers <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map>
  <memory> <optional> <random> <span> <string> <unordered_map> <vector> <glm/glm.hpp>)
add_library(common_pch OBJECT ${empty_source})
target_precompile_headers(common_pch PRIVATE ${common_headers})

# Makes a static library of every source under `folder` but its main.cpp.
function(add_folder_library name folder pch)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(REMOVE_ITEM sources ${folder}/main.cpp)
  if(NOT sources)
    set(sources ${empty_source})
  endif()
  add_library(${name} STATIC ${sources})
  target_precompile_headers(${name} REUSE_FROM ${pch})
  cmake_path(GET folder PARENT_PATH root)
  target_include_directories(${name} PUBLIC ${root})
endfunction()

# Makes the library of src/<name>, which fails to build if it includes a layer not beneath it.
function(add_layer name)
  cmake_parse_arguments(layer "" "" ABOVE ${ARGN})
  set(folder ${PROJECT_SOURCE_DIR}/src/${name})
  add_folder_library(${name} ${folder} common_pch)
  target_link_libraries(${name} PUBLIC ${layer_ABOVE})

  set(visible ${name})
  foreach(lower IN LISTS layer_ABOVE)
    get_target_property(visible_below ${lower} VISIBLE_LAYERS)
    list(APPEND visible ${visible_below})
  endforeach()
  set_target_properties(${name} PROPERTIES VISIBLE_LAYERS "${visible}")

  list(JOIN visible "," visible)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.h ${folder}/*.cpp)
  set(script ${PROJECT_SOURCE_DIR}/cmake/check_layer.cmake)
  set(stamp ${PROJECT_BINARY_DIR}/CMakeFiles/${name}.includes)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DFOLDER=${folder} -DVISIBLE=${visible} -P ${script}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${files} ${script}
    COMMENT "Checking the includes of ${name}" VERBATIM)
  target_sources(${name} PRIVATE ${stamp})
endfunction()

# Sets `result` to the names of the folders in `parent` that hold sources.
function(list_source_folders result parent)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${parent} ${parent}/*.cpp)
  list(FILTER sources INCLUDE REGEX "/")
  list(TRANSFORM sources REPLACE "/.*" "")
  list(REMOVE_DUPLICATES sources)
  set(${result} ${sources} PARENT_SCOPE)
endfunction()
