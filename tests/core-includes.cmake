cmake_minimum_required(VERSION 3.25)

# Includes run one way, down the layers: builds -> stages -> game -> engine ->
# platform. No file of a layer includes a header of a layer above it.
#
# The one allowance: the application frame calls the game's start-up, and its
# command keys ('S', 'T') work the game state and its resets, so the engine
# may include those two headers of the game core. The game's one random
# generator is seeded by the frame at start-up and drawn by the screen
# transition's rows, so those two may include its header too. Nothing else
# above the engine is named by it.
set(layers platform engine game stages builds)
set(allowed "engine/Frame.cpp:game/StartUp.h" "engine/WindowProc.cpp:game/GameState.h"
            "engine/Frame.cpp:game/Random.h" "engine/Present.cpp:game/Random.h")

set(offenders "")
list(LENGTH layers layerCount)
math(EXPR lastLayer "${layerCount} - 1")
foreach(level RANGE ${lastLayer})
  list(GET layers ${level} layer)
  math(EXPR firstAbove "${level} + 1")
  if(firstAbove GREATER lastLayer)
    continue()
  endif()
  set(above "")
  foreach(upper RANGE ${firstAbove} ${lastLayer})
    list(GET layers ${upper} upperLayer)
    list(APPEND above ${upperLayer})
  endforeach()
  list(JOIN above "|" abovePattern)
  file(GLOB_RECURSE sources ${SOURCE_DIR}/${layer}/*)
  foreach(source IN LISTS sources)
    file(RELATIVE_PATH relative ${SOURCE_DIR} ${source})
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<](${abovePattern})/")
    foreach(include IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*)[\">].*$" "\\1" header "${include}")
      if(NOT "${relative}:${header}" IN_LIST allowed)
        string(APPEND offenders "\n${relative}: ${header}")
      endif()
    endforeach()
  endforeach()
endforeach()
if(offenders)
  message(FATAL_ERROR "headers included from a layer above:${offenders}")
endif()
