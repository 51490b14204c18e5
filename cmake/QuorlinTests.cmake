# Test binaries in ctest. Their tests are discovered when ctest runs (PRE_TEST), so a binary that
# starts and exits without listing anything (under Wine: a missing runtime DLL) would add no
# tests and fail none. Each binary therefore also gets a test of its own that fails unless the
# binary lists at least one test.
set(QUORLIN_LIST_CHECK ${CMAKE_CURRENT_LIST_DIR}/check_listed_tests.cmake)

# quorlin_discover_tests(<target> [gtest_discover_tests options...])
function(quorlin_discover_tests target)
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 ${ARGN})
  add_test(NAME ${target}.ListsItsTests
    COMMAND ${CMAKE_COMMAND} "-DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}" "-DBINARY=$<TARGET_FILE:${target}>"
            -P ${QUORLIN_LIST_CHECK})
  set_tests_properties(${target}.ListsItsTests PROPERTIES TIMEOUT 120)
endfunction()
