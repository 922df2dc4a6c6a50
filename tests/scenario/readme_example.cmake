# cmake -DREADME=<file> -DSECTION=<title> -DRUNNER=<script runner> [-DTIMEOUT=<seconds>]
#       -P readme_example.cmake
#
# Runs the first fenced block of README's "## <title>" section as a script with RUNNER, in the
# current folder. The block is read when the test runs, so the README's example is what is
# tested, as it reads today. Fails when the section or its block is missing, or the runner
# does not end with status 0.
if(NOT DEFINED TIMEOUT)
  set(TIMEOUT 30)
endif()
include(${CMAKE_CURRENT_LIST_DIR}/readme_block.cmake)
readme_block("${README}" "${SECTION}" block)
file(WRITE readme_example.script "${block}")
message(STATUS "README example (${SECTION}):\n${block}")
execute_process(COMMAND "${RUNNER}" --timeout ${TIMEOUT} readme_example.script
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the README's example ended with status ${status}")
endif()
