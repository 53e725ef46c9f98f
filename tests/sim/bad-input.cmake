# voltern-sim refuses every input it cannot honour: exit status 2, a message
# on standard error naming the option or the script's line, and no frame run.
# Values at the edges of every range are taken.
set(script ${CMAKE_CURRENT_BINARY_DIR}/bad-input.sim)
set(failures "")

# Runs voltern-sim with the arguments after `message` and checks that it
# refuses them with a message holding `message`.
function(expect_refused message)
  execute_process(COMMAND ${SIM} ${ARGN}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 120)
  string(FIND "${errors}" "${message}" at)
  if(NOT result EQUAL 2 OR at EQUAL -1 OR NOT output STREQUAL "")
    set(failures "${failures}\n${ARGN} ${scriptText}: status ${result}, '${errors}', expected '${message}'"
        PARENT_SCOPE)
  endif()
endfunction()

# The same for a script holding `text`.
function(expect_script_refused text message)
  file(WRITE ${script} "${text}")
  set(scriptText "holding '${text}'")  # for the failure's message
  expect_refused("${message}" --script ${script})
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

# Each case costs a start of the program (most of a second in the sanitizer
# tree): one case per kind of fault.
foreach(frames abc -5 0 1e3 10000001 99999999999999999999)
  expect_refused("--frames takes a whole number from 1 to 10000000, not '${frames}'" --frames ${frames})
endforeach()
foreach(seconds junk -1 4294967296)
  expect_refused("--seconds takes a whole number from 0 to 4294967295" --seconds ${seconds})
endforeach()
foreach(lives junk 1000)
  expect_refused("--lives takes a whole number from 0 to 999" --scene 2 --lives ${lives})
endforeach()
foreach(score junk 1000000000)
  expect_refused("--score takes a whole number from 0 to 999999999" --scene 2 --score ${score})
endforeach()
foreach(progress junk nan -1 20000.5 1e3)
  expect_refused("--progress takes a number from 0 to 20000" --scene 2 --progress ${progress})
endforeach()
foreach(hp junk 0 1020.5)
  expect_refused("--boss-hp takes a number above 0 and at most 1020" --boss-hp ${hp})
endforeach()
foreach(scene 5 2x)
  expect_refused("--scene takes 2, 3 or 6" --scene ${scene})
endforeach()
foreach(shot 0:a.png 4294967297:a.png)
  expect_refused("--shot takes FRAME:FILE" --shot ${shot})
endforeach()
expect_refused("--lives needs --scene" --lives 5)

expect_script_refused("2147483647 press O\n" "line 1: a frame number from 0 to 10000000 comes first")
expect_script_refused("5 down O\n4294967295 press O\n" "line 2: a frame number from 0 to 10000000 comes first")
expect_script_refused("10 press F1x\n" "line 1: unknown key 'F1x'")
expect_script_refused("10 down 0x+41\n" "line 1: unknown key")
expect_script_refused("10 move a b\n" "line 1: move takes x and y")
expect_script_refused("10 down ESC junk\n" "line 1: 'junk' follows the event")
# CMake's strings cannot hold a NUL byte: printf writes it.
execute_process(COMMAND printf "5 down ESC\\n6 up ESC\\0 junk\\n" OUTPUT_FILE ${script})
expect_refused("line 2: a NUL byte" --script ${script})

# The edges of every range are taken.
file(WRITE ${script} "0 move -32768 32767\n10000000 press F12\n1 down 0x41 # a comment\n")
execute_process(COMMAND ${SIM} --script ${script} --frames 2 --seconds 4294967295 --scene 2 --lives 999
                        --score 999999999 --progress 20000 --boss-hp 1020 --shot 10000000:never.png
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 300)
if(NOT result EQUAL 0 OR NOT output MATCHES "end frame 2 status 0")
  set(failures "${failures}\nthe edges of the ranges: status ${result}\n${output}\n${errors}")
endif()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
