# Run after every build of the test program: lists its suites and writes one
# CTest case per suite, each running the program on that suite alone. Every
# test restores what it changes, so a suite's tests share one process, which
# saves a start-up per test.
set(ENV{SDL_VIDEODRIVER} dummy)
set(ENV{SDL_AUDIODRIVER} dummy)
execute_process(COMMAND ${TEST_PROGRAM} --gtest_list_tests
  WORKING_DIRECTORY ${WORK_DIR} OUTPUT_VARIABLE listing RESULT_VARIABLE result TIMEOUT 60)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${TEST_PROGRAM} --gtest_list_tests failed: ${result}")
endif()
string(REPLACE "\n" ";" lines "${listing}")
set(script "")
foreach(line IN LISTS lines)
  # Suite lines start in the first column ("Suite."), test lines are indented.
  if(line MATCHES "^([^ #][^ ]*)\\.")
    set(suite ${CMAKE_MATCH_1})
    string(APPEND script "add_test(\"${suite}\" \"${TEST_PROGRAM}\" \"--gtest_filter=${suite}.*\")\n")
    string(APPEND script "set_tests_properties(\"${suite}\" PROPERTIES WORKING_DIRECTORY \"${WORK_DIR}\" "
                         "ENVIRONMENT \"SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy\")\n")
  endif()
endforeach()
file(WRITE ${OUTPUT} "${script}")
