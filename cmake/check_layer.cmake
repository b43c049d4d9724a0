# Fails if a file under FOLDER includes a layer that is not among VISIBLE (comma-separated), or if a
# platform library's header is included outside the engine.

string(REPLACE "," "|" visible "${VISIBLE}")
set(layers "app|scenes|ui|subboards|services|board|engine")
set(platform "SDL|box2d/|curl/|sqlite3|httplib|spdlog/")
cmake_path(GET FOLDER FILENAME layer)

file(GLOB_RECURSE files ${FOLDER}/*.h ${FOLDER}/*.cpp)
foreach(file IN LISTS files)
  file(STRINGS ${file} includes REGEX "^ *# *include")
  foreach(include IN LISTS includes)
    if(include MATCHES "[\"</]\\.\\./")
      message(SEND_ERROR "${file}: ${include} must be written from src/")
    elseif(include MATCHES "[\"<](${layers})/" AND NOT include MATCHES "[\"<](${visible})/")
      message(SEND_ERROR "${file}: ${include} goes against the layer order")
    elseif(include MATCHES "[\"<](${platform})" AND NOT layer STREQUAL "engine")
      message(SEND_ERROR "${file}: ${include} belongs in the engine")
    endif()
  endforeach()
endforeach()
