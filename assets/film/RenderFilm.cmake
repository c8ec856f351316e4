# Draws the pictures of the logo film with the game and encodes them (see CMakeLists.txt here).
# In: GAME, FFMPEG, WORK, JINGLE, OUT.
set(_fps 25)
set(_frames 100)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/pictures" "${WORK}/data")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy MESA_SHADER_CACHE_DISABLE=true
          "${GAME}" --headless --scene LogoFilm --size 480x270 --fixed-dt 0.04 --frames ${_frames}
          --screenshots "${WORK}/pictures" --every 1 --data-dir "${WORK}/data"
  RESULT_VARIABLE _drawn
  OUTPUT_QUIET ERROR_VARIABLE _draw_log)
if(NOT _drawn EQUAL 0)
  message(FATAL_ERROR "logo film: drawing failed (${_drawn}):\n${_draw_log}")
endif()
set(_sound "")
if(EXISTS "${JINGLE}")
  set(_sound -i "${JINGLE}" -c:a aac -b:a 96k)
else()
  message(WARNING "logo film: no jingle at ${JINGLE}; the film is silent")
endif()
execute_process(
  COMMAND "${FFMPEG}" -y -loglevel error -framerate ${_fps} -i "${WORK}/pictures/frame_%06d.png" ${_sound}
          -c:v libx264 -preset veryfast -crf 24 -pix_fmt yuv420p -t 4 "${WORK}/logo.mp4"
  RESULT_VARIABLE _encoded)
if(NOT _encoded EQUAL 0)
  message(FATAL_ERROR "logo film: ffmpeg failed (${_encoded})")
endif()
file(RENAME "${WORK}/logo.mp4" "${OUT}")
