# ctest script: fails unless BINARY (run through EMULATOR when set) lists at least one test.
# Usage: cmake -DBINARY=<test binary> [-DEMULATOR=<runner>] -P check_listed_tests.cmake
execute_process(COMMAND ${EMULATOR} ${BINARY} --gtest_list_tests
  OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result TIMEOUT 100)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${BINARY} --gtest_list_tests failed (${result}):\n${errors}")
endif()
# A test's name is listed indented under its suite.
string(REGEX MATCHALL "\n  [A-Za-z_]" tests "\n${listing}")
list(LENGTH tests count)
if(count EQUAL 0)
  message(FATAL_ERROR "${BINARY} lists no tests: it exited before GoogleTest ran.\n${listing}${errors}")
endif()
message(STATUS "${BINARY} lists ${count} tests")
