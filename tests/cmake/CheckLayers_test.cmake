# Runs cmake/CheckLayers.cmake on a small tree with a layer table of its own: a right-way tree passes,
# and each kind of fault (a wrong-way include, a platform header outside the backends, a file of no
# layer) fails with a line naming the file, its line and the layers involved.
#   cmake -DCHECK=<CheckLayers.cmake> -DWORK=<scratch folder> -P CheckLayers_test.cmake

cmake_minimum_required(VERSION 3.25)
set(root "${WORK}/tree")
set(table "${WORK}/LayerTable.cmake")
file(REMOVE_RECURSE "${WORK}")

file(WRITE "${table}" [=[
set(MS_LAYERS "eng_core;eng_render;eng_backend_sdl;ms_game_ids;ms_game_core;ms_game_hair;ms_content")
set(MS_LAYER_eng_core_DIRS "engine/core")
set(MS_LAYER_eng_core_REACH "eng_core")
set(MS_LAYER_eng_render_DIRS "engine/render")
set(MS_LAYER_eng_render_REACH "eng_render;eng_core")
set(MS_LAYER_eng_backend_sdl_DIRS "engine/backends/sdl")
set(MS_LAYER_eng_backend_sdl_PLATFORM ON)
set(MS_LAYER_eng_backend_sdl_REACH "eng_backend_sdl;eng_render;eng_core")
set(MS_LAYER_ms_game_ids_HEADERS "^game/[^/]+/[^/]*Messages\\.h$")
set(MS_LAYER_ms_game_ids_REACH "ms_game_ids;eng_core")
set(MS_LAYER_ms_game_core_DIRS "game/core")
set(MS_LAYER_ms_game_core_REACH "ms_game_core;ms_game_ids;eng_render;eng_core")
set(MS_LAYER_ms_game_hair_DIRS "game/hair")
set(MS_LAYER_ms_game_hair_REACH "ms_game_hair;ms_game_core;ms_game_ids;eng_render;eng_core")
set(MS_LAYER_ms_content_DIRS "content/**")
set(MS_LAYER_ms_content_REACH "ms_content;ms_game_hair;ms_game_core;ms_game_ids;eng_render;eng_core")
]=])

function(put path text)
  file(WRITE "${root}/${path}" "${text}")
endfunction()

function(run_check out_rc out_log)
  execute_process(COMMAND "${CMAKE_COMMAND}" -DROOT=${root} -DTABLE=${table} -P "${CHECK}"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(${out_rc} "${rc}" PARENT_SCOPE)
  set(${out_log} "${out}${err}" PARENT_SCOPE)
endfunction()

set(failures 0)
# expect(<what> <condition>...): counts a failure when the condition does not hold.
function(expect what)
  if(NOT (${ARGN}))
    message("FAILED: ${what}")
    math(EXPR n "${failures} + 1")
    set(failures ${n} PARENT_SCOPE)
  endif()
endfunction()

# Includes that follow the links: own layer, a linked layer, a quoted name beside the file, the id
# lists from any subsystem, a nested content folder, standard and platform headers where allowed.
put("engine/core/Math.h" "#pragma once\n#include <vector>\n")
put("engine/render/Camera.h" "#pragma once\n#include \"engine/core/Math.h\"\n#include \"Mesh.h\"\n")
put("engine/render/Mesh.h" "#pragma once\n")
put("engine/backends/sdl/Window.cpp" "#include <SDL.h>\n#include \"engine/render/Camera.h\"\n")
put("game/core/Pointer.h" "#pragma once\n#include \"engine/render/Camera.h\"\n#include \"game/hair/HairMessages.h\"\n")
put("game/hair/HairMessages.h" "#pragma once\n#include \"engine/core/Math.h\"\n")
put("game/hair/Strand.cpp" "#include \"game/core/Pointer.h\"\n")
put("content/play/Builder.cpp" "#include \"game/hair/HairMessages.h\"\n#include \"content/Kit.h\"\n")
put("content/Kit.h" "#pragma once\n")

run_check(rc log)
expect("a tree whose includes follow the links passes (rc ${rc})" rc EQUAL 0)

# The faults.
put("engine/core/Ray.h" "#pragma once\n\n#include \"engine/core/Math.h\"\n#include \"engine/render/Camera.h\"\n")
put("engine/render/Window.cpp" "// Draws.\n#include <SDL2/SDL.h>\n")
put("game/core/Tool.cpp" "#include \"game/hair/Strand.h\"\n")
put("game/hair/Strand.h" "#pragma once\n#include \"content/Kit.h\"\n")
put("engine/stray/Stray.h" "#pragma once\n")

run_check(rc log)
expect("a wrong-way include fails the check" NOT rc EQUAL 0)
string(FIND "${log}" "engine/core/Ray.h:4: error: eng_core includes \"engine/render/Camera.h\" of eng_render, but does not link eng_render" at)
expect("an engine include against the links is reported with its line" at GREATER -1)
string(FIND "${log}" "game/core/Tool.cpp:1: error: ms_game_core includes \"game/hair/Strand.h\" of ms_game_hair" at)
expect("a subsystem including a subsystem above it is reported" at GREATER -1)
string(FIND "${log}" "game/hair/Strand.h:2: error: ms_game_hair includes \"content/Kit.h\" of ms_content" at)
expect("game including content is reported" at GREATER -1)
string(FIND "${log}" "engine/render/Window.cpp:2: error: eng_render includes the platform header <SDL2/SDL.h>" at)
expect("a platform header outside the backends is reported" at GREATER -1)
string(FIND "${log}" "engine/stray/Stray.h:1: error: belongs to no layer target" at)
expect("a file outside every layer is reported" at GREATER -1)
foreach(good IN ITEMS "engine/backends/sdl/Window.cpp" "game/hair/Strand.cpp" "content/play/Builder.cpp" "game/core/Pointer.h")
  string(FIND "${log}" "${good}:" at)
  expect("${good} is not reported" at EQUAL -1)
endforeach()
string(FIND "${log}" "5 include(s) go against the layer targets" at)
expect("the summary counts every fault" at GREATER -1)

if(failures GREATER 0)
  message("--- output of the last check:\n${log}---")
  message(FATAL_ERROR "${failures} expectation(s) failed")
endif()
