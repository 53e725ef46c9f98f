# The stages build on the game core, the engine and the platform, never the
# other way: no file of those includes a stages/ header. The engine's scene
# table, which names the stages' frame functions, is the one exception.
file(GLOB_RECURSE sources ${SOURCE_DIR}/game/* ${SOURCE_DIR}/engine/* ${SOURCE_DIR}/platform/*)
set(offenders "")
foreach(source IN LISTS sources)
  if(source STREQUAL "${SOURCE_DIR}/engine/SceneTable.cpp")
    continue()
  endif()
  file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]stages/")
  if(includes)
    string(APPEND offenders "\n${source}: ${includes}")
  endif()
endforeach()
if(offenders)
  message(FATAL_ERROR "stages/ headers included below the stages:${offenders}")
endif()
