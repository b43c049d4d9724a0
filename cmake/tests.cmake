# Each folder of tests/ is the program bin/<name>_tests; tests/support is what they share.

find_package(GTest REQUIRED)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
include(GoogleTest)

add_library(test_pch OBJECT ${empty_source})
target_precompile_headers(test_pch PRIVATE ${common_headers} <gtest/gtest.h> <gmock/gmock.h>)
target_link_libraries(test_pch PRIVATE GTest::gmock)

add_folder_library(test_support ${PROJECT_SOURCE_DIR}/tests/support test_pch)
target_link_libraries(test_support PUBLIC engine GTest::gmock PRIVATE scenes PkgConfig::httplib)
set_source_files_properties(tests/support/paths.cpp PROPERTIES SKIP_PRECOMPILE_HEADERS ON
  COMPILE_DEFINITIONS "SOURCE_DIR=\"${PROJECT_SOURCE_DIR}\";BINARY_DIR=\"${PROJECT_BINARY_DIR}\"")

list_source_folders(suites ${PROJECT_SOURCE_DIR}/tests)
list(REMOVE_ITEM suites support)
foreach(suite IN LISTS suites)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${suite}/*.cpp)
  add_executable(${suite}_tests ${sources})
  target_precompile_headers(${suite}_tests REUSE_FROM test_pch)
  target_link_libraries(${suite}_tests PRIVATE test_support GTest::gmock_main)
  add_dependencies(${suite}_tests assets)
  gtest_discover_tests(${suite}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    NO_PRETTY_VALUES TEST_PREFIX ${suite}. PROPERTIES TIMEOUT 600)

  if(suite STREQUAL "engine")
    target_link_libraries(${suite}_tests PRIVATE PkgConfig::platform)
  else()
    target_link_libraries(${suite}_tests PRIVATE app)
  endif()
  foreach(tool IN LISTS tools)
    if(suite STREQUAL "tools" OR suite STREQUAL tool)
      target_link_libraries(${suite}_tests PRIVATE ${tool}_lib)
    endif()
  endforeach()
endforeach()

if(TARGET app_tests)
  add_dependencies(app_tests tavrinel) # they start the real program
endif()
