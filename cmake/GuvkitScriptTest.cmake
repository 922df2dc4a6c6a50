# guvkit_script_test(NAME <test> RUNNER <script-runner target> SCRIPT <file>
#                    [EXPECTED <folder>] [TOLERANCE <n>] [TIMEOUT <seconds>] [ARGS <arg>...])
#
# The test <test> runs the runner on SCRIPT (`RUNNER ARGS... --timeout TIMEOUT SCRIPT`, TIMEOUT
# 30 by default) in a run folder of its own (runs/<test> in the calling folder's build folder),
# emptied first and also its XDG_RUNTIME_DIR, so that instance numbers never collide between
# tests running at once. Relative SCRIPT and EXPECTED paths are from the calling source folder.
# It passes when the runner ends with 0 and every file of EXPECTED matches the file of that
# name the run left: PNGs by pixels (each channel within TOLERANCE, default 0, which also
# compares palette indices), other files byte for byte. A failing PNG leaves <stem>_actual.png
# and <stem>_diff.png in the run folder. `ninja update-goldens` copies the last runs' files
# over the goldens that differ. Every script test runs the program's two threads, so it
# carries the label "threads".
include_guard(GLOBAL)

set(GUVKIT_GOLDEN_MANIFEST ${CMAKE_BINARY_DIR}/script_test_goldens.txt)
file(WRITE ${GUVKIT_GOLDEN_MANIFEST} "")
add_custom_target(update-goldens
  COMMAND guvkit-golden update ${GUVKIT_GOLDEN_MANIFEST}
  COMMENT "Refreshing the goldens from the last script test runs" USES_TERMINAL VERBATIM)

function(guvkit_script_test)
  cmake_parse_arguments(S "" "NAME;RUNNER;SCRIPT;EXPECTED;TOLERANCE;TIMEOUT" "ARGS" ${ARGN})
  if(NOT S_NAME OR NOT S_RUNNER OR NOT S_SCRIPT)
    message(FATAL_ERROR "guvkit_script_test needs NAME, RUNNER and SCRIPT")
  endif()
  if(NOT DEFINED S_TOLERANCE)
    set(S_TOLERANCE 0)
  endif()
  if(NOT DEFINED S_TIMEOUT)
    set(S_TIMEOUT 30)
  endif()
  cmake_path(ABSOLUTE_PATH S_SCRIPT)
  set(run ${CMAKE_CURRENT_BINARY_DIR}/runs/${S_NAME})
  set(compare "")
  if(DEFINED S_EXPECTED)
    cmake_path(ABSOLUTE_PATH S_EXPECTED)
    set(compare -DCOMPARER=$<TARGET_FILE:guvkit-golden> -DEXPECTED=${S_EXPECTED}
                -DTOLERANCE=${S_TOLERANCE})
    file(APPEND ${GUVKIT_GOLDEN_MANIFEST} "${S_EXPECTED}\t${run}\t${S_TOLERANCE}\n")
  endif()
  add_test(NAME ${S_NAME}
           COMMAND ${CMAKE_COMMAND} -DRUN=${run} ${compare}
                   -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/RunScriptTest.cmake
                   -- $<TARGET_FILE:${S_RUNNER}> ${S_ARGS} --timeout ${S_TIMEOUT} ${S_SCRIPT})
  # The runners end with _Exit; a ThreadSanitizer report must end them at once to count.
  set_tests_properties(${S_NAME} PROPERTIES TIMEOUT 120 LABELS threads
                       ENVIRONMENT "XDG_RUNTIME_DIR=${run};TSAN_OPTIONS=halt_on_error=1 second_deadlock_stack=1")
endfunction()
