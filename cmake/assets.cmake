# Turns assets/ into what the programs read from ../assets, beside their own folder.

set(ASSET_SOURCE_DIR ${PROJECT_SOURCE_DIR}/assets)
set(ASSET_OUTPUT_DIR ${PROJECT_BINARY_DIR}/assets)
add_custom_target(assets ALL)

if(TAVRINEL_SHARED_ASSETS)
  file(CREATE_LINK ${TAVRINEL_SHARED_ASSETS} ${ASSET_OUTPUT_DIR} SYMBOLIC)
  return()
endif()

# Makes the files after `folder` part of the assets as target `name`, and deletes whatever else an
# earlier build left in that folder of the output.
function(add_asset_folder name folder)
  file(GLOB_RECURSE stale ${ASSET_OUTPUT_DIR}/${folder}/*)
  list(REMOVE_ITEM stale "" ${ARGN})
  if(stale)
    file(REMOVE ${stale})
  endif()
  add_custom_target(${name} DEPENDS ${ARGN})
  add_dependencies(assets ${name})
endfunction()

# Every picture is rendered at the play size and at twice that.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${ASSET_SOURCE_DIR}/art
  ${ASSET_SOURCE_DIR}/art/*.svg)
set(pictures "")
foreach(drawing IN LISTS drawings)
  string(REGEX REPLACE "svg$" "png" picture ${drawing})
  set(source ${ASSET_SOURCE_DIR}/art/${drawing})
  set(small ${ASSET_OUTPUT_DIR}/art/1x/${picture})
  set(large ${ASSET_OUTPUT_DIR}/art/2x/${picture})
  if(drawing MATCHES "^ui/")
    set(small_zoom 1.65) # an interface unit is 792 / 480 play units
    set(large_zoom 3.3)
  else()
    set(small_zoom 1)
    set(large_zoom 2)
  endif()
  add_custom_command(OUTPUT ${small} ${large}
    COMMAND ${RSVG_CONVERT} --zoom ${small_zoom} --output ${small} ${source}
    COMMAND ${RSVG_CONVERT} --zoom ${large_zoom} --output ${large} ${source}
    DEPENDS ${source} COMMENT "Rendering ${drawing}" VERBATIM)
  list(APPEND pictures ${small} ${large})
endforeach()
add_asset_folder(art art ${pictures})

file(GLOB level_sources CONFIGURE_DEPENDS ${ASSET_SOURCE_DIR}/levels/*)
string(REPLACE ${ASSET_SOURCE_DIR} ${ASSET_OUTPUT_DIR} levels "${level_sources}")
if(levels)
  add_custom_command(OUTPUT ${levels}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${ASSET_SOURCE_DIR}/levels ${ASSET_OUTPUT_DIR}/levels
    COMMAND find ${ASSET_OUTPUT_DIR}/levels -type f -exec touch {} +
    DEPENDS ${level_sources} COMMENT "Copying the levels" VERBATIM)
endif()
add_asset_folder(level_files levels ${levels})

find_file(GAME_FONT Dosis-ExtraBold.otf PATHS /usr/share/fonts/opentype/dosis REQUIRED)
configure_file(${GAME_FONT} ${ASSET_OUTPUT_DIR}/font.otf COPYONLY)
configure_file(${ASSET_SOURCE_DIR}/settings.json ${ASSET_OUTPUT_DIR}/settings.json COPYONLY)

file(GLOB audio_rules CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/audio.cmake)
if(audio_rules)
  include(${audio_rules})
endif()
