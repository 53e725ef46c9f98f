# voltern-sim refuses every input it cannot honour: exit status 2, a message
# on standard error naming the option or the script's line, and no frame run.
# Bytes of the input a message repeats are shown escaped, never raw. Values at
# the edges of every range are taken.
set(script ${CMAKE_CURRENT_BINARY_DIR}/bad-input.sim)
set(failures "")
string(ASCII 27 escape)  # starts a terminal's control sequences

# Runs voltern-sim with the arguments after `message` and checks that it
# refuses them with a message holding `message`, and no raw escape byte.
function(expect_refused message)
  execute_process(COMMAND ${SIM} ${ARGN}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 120)
  string(FIND "${errors}" "${message}" at)
  string(FIND "${errors}" "${escape}" rawEscape)
  if(NOT result EQUAL 2 OR at EQUAL -1 OR NOT rawEscape EQUAL -1 OR NOT output STREQUAL "")
    set(failure "${ARGN} ${scriptText}: status ${result}, '${errors}', expected '${message}'")
    string(REPLACE "${escape}" "<ESC>" failure "${failure}")
    set(failures "${failures}\n${failure}" PARENT_SCOPE)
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

# Words that are no option, and options without their value: what is wrong
# is named (the usage line follows). Each row: the message, then the words.
set(wordCases
  "unknown option '--bogus'"                                  "--bogus"
  "--frames needs a value: --frames N"                        "--frames"
  "--lives needs a value: --lives L"                          "--scene 2 --lives"
  "'--frames=5': give the value as the next word: --frames 5" "--frames=5"
  "'--power=1': --power takes no value"                       "--power=1"
  "'-' is not an option"                                      "-"
  "'--': voltern-sim takes options only"                      "--"
  "no layout '\\x1bc'"                                        "--layout ${escape}c"
  "--seconds takes a whole number from 0 to 4294967295, not '\\x1b(0\\\\'"
                                                              "--seconds ${escape}(0\\\\")
list(LENGTH wordCases cellCount)
math(EXPR oddCell "${cellCount} % 2")
math(EXPR lastRow "${cellCount} - 2")
foreach(row RANGE 0 ${lastRow} 2)
  list(SUBLIST wordCases ${row} 2 cells)
  list(GET cells 0 message)
  list(GET cells 1 words)
  # A '[' in a cell would join the rest of the table into it.
  if(oddCell OR "${message}${words}" MATCHES ";")
    message(FATAL_ERROR "the table of words is broken at '${message}'")
  endif()
  separate_arguments(words UNIX_COMMAND "${words}")
  expect_refused("${message}" ${words})
endforeach()

expect_script_refused("2147483647 press O\n" "line 1: a frame number from 0 to 10000000 comes first")
expect_script_refused("5 down O\n4294967295 press O\n" "line 2: a frame number from 0 to 10000000 comes first")
expect_script_refused("10 press F1x\n" "line 1: unknown key 'F1x'")
expect_script_refused("10 down 0x+41\n" "line 1: unknown key")
expect_script_refused("10 move a b\n" "line 1: move takes x and y")
expect_script_refused("10 down ESC junk\n" "line 1: 'junk' follows the event")
expect_script_refused("10 down ${escape}[31mRED\n" "line 1: unknown key '\\x1b[31mRED'")
# A script is smaller than 1 MiB (SimScript.h); the edges run below takes one
# a byte smaller.
string(REPEAT "\n" 1048576 mebibyte)
file(WRITE ${script} "${mebibyte}")
expect_refused("1048576 bytes or more; a script must be smaller (1 MiB)" --script ${script})
# CMake's strings cannot hold a NUL byte: printf writes it.
execute_process(COMMAND printf "5 down ESC\\n6 up ESC\\0 junk\\n" OUTPUT_FILE ${script})
expect_refused("line 2: a NUL byte" --script ${script})

# The edges of every range are taken.
set(edges "0 move -32768 32767\n10000000 press F12\n1 down 0x41 # a comment\n")
string(LENGTH "${edges}" edgesLength)
math(EXPR padding "1048575 - ${edgesLength}")
string(REPEAT "\n" ${padding} blankLines)
file(WRITE ${script} "${edges}${blankLines}")
execute_process(COMMAND ${SIM} --script ${script} --frames 2 --seconds 4294967295 --scene 2 --lives 999
                        --score 999999999 --progress 20000 --boss-hp 1020 --shot 10000000:never.png
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 300)
if(NOT result EQUAL 0 OR NOT output MATCHES "end frame 2 status 0")
  set(failures "${failures}\nthe edges of the ranges: status ${result}\n${output}\n${errors}")
endif()

# A shot that cannot be written, to the file's close (a full disk), is
# reported failed, its name shown escaped.
execute_process(COMMAND ${SIM} --frames 2 --shot 2:/dev/full --shot 2:${escape}[2J/none.png
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 300)
string(FIND "${output}" "shot 2 /dev/full failed\nshot 2 \\x1b[2J/none.png failed\n" at)
if(NOT result EQUAL 0 OR at EQUAL -1)
  string(REPLACE "${escape}" "<ESC>" output "${output}")
  set(failures "${failures}\nshots that cannot be written: status ${result}\n${output}\n${errors}")
endif()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
