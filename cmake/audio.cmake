# Renders assets/audio into <build>/assets/audio: looping scores as .ogg, which the game streams,
# and everything that plays once as .wav, which loads without decoding.

foreach(tool abc2midi fluidsynth sox)
  find_program(TAVRINEL_${tool} ${tool} REQUIRED)
endforeach()
find_file(TAVRINEL_SOUNDFONT MuseScore_General_Lite.sf3 PATHS /usr/share/sounds/sf3 REQUIRED)

function(add_audio_target)
  set(from ${ASSET_SOURCE_DIR}/audio)
  set(to ${ASSET_OUTPUT_DIR}/audio)
  set(clips)

  macro(render_clip source clip)
    add_custom_command(
      OUTPUT ${to}/${clip}
      COMMAND bash ${from}/render.sh ${TAVRINEL_SOUNDFONT} ${source} ${to}/${clip}
      DEPENDS ${source} ${from}/render.sh ${ARGN}
      COMMENT "Rendering ${clip}"
      VERBATIM)
    list(APPEND clips ${to}/${clip})
  endmacro()

  file(GLOB scores CONFIGURE_DEPENDS ${from}/music/*.abc)
  foreach(score IN LISTS scores)
    cmake_path(GET score STEM name)
    file(STRINGS ${score} loops REGEX "^N:Loops after")
    if(loops)
      render_clip(${score} ${name}.ogg)
    else()
      render_clip(${score} ${name}.wav)
    endif()
  endforeach()

  # Each function of a group is a clip, unless its name starts with an underscore.
  file(GLOB groups CONFIGURE_DEPENDS ${from}/effects/*.sh)
  foreach(group IN LISTS groups)
    file(READ ${group} text)
    string(REGEX MATCHALL "\n[A-Za-z][A-Za-z0-9_]*\\(\\)" recipes "${text}")
    foreach(recipe IN LISTS recipes)
      string(REGEX MATCH "[A-Za-z0-9_]+" name ${recipe})
      render_clip(${group} ${name}.wav ${from}/layers.sh ${from}/voice.awk)
    endforeach()
  endforeach()

  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${scores} ${groups})
  file(MAKE_DIRECTORY ${to})
  add_asset_folder(audio audio ${clips})
endfunction()

add_audio_target()
