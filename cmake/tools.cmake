# Each folder of tools/ is a library <name>_lib and, with its main.cpp, the program bin/<name>.

list_source_folders(tools ${PROJECT_SOURCE_DIR}/tools)
list(REMOVE_ITEM tools yardstick)
foreach(tool IN LISTS tools)
  set(folder ${PROJECT_SOURCE_DIR}/tools/${tool})
  add_folder_library(${tool}_lib ${folder} common_pch)
  target_link_libraries(${tool}_lib PUBLIC CLI11::CLI11 nlohmann_json::nlohmann_json)
  if(EXISTS ${folder}/main.cpp)
    add_executable(${tool} ${folder}/main.cpp)
    target_link_libraries(${tool} PRIVATE ${tool}_lib)
  endif()

  # The level generator needs the rules alone; every other tool plays the whole game.
  if(tool STREQUAL "levelgen")
    target_link_libraries(${tool}_lib PUBLIC board)
    continue()
  endif()
  target_link_libraries(${tool}_lib PUBLIC app)
  if(TARGET ${tool})
    add_dependencies(${tool} assets)
  endif()
  if("autoplay" IN_LIST tools AND NOT tool STREQUAL "autoplay")
    target_link_libraries(${tool}_lib PUBLIC autoplay_lib)
  endif()
endforeach()

if(TARGET bench_lib)
  find_package(benchmark REQUIRED)
  target_link_libraries(bench_lib PUBLIC benchmark::benchmark)
endif()

# What the game is measured against and with; neither holds any of the game.
pkg_check_modules(bare_platform REQUIRED IMPORTED_TARGET sdl2 SDL2_image)
add_executable(bare_window tools/yardstick/bare_window.cpp)
target_link_libraries(bare_window PRIVATE PkgConfig::bare_platform)
add_library(present_probe MODULE tools/yardstick/present_probe.cpp)
set_target_properties(present_probe PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
add_dependencies(window_bench bare_window present_probe tavrinel)
