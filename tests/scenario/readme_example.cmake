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
file(READ "${README}" text)
string(FIND "${text}" "\n## ${SECTION}\n" section)
if(section EQUAL -1)
  message(FATAL_ERROR "${README} has no section \"## ${SECTION}\"")
endif()
math(EXPR section "${section} + 1")
string(SUBSTRING "${text}" ${section} -1 text)
# The section ends where the next one begins; its block must open before that.
string(FIND "${text}" "\n## " next)
string(FIND "${text}" "\n```" open)
if(open EQUAL -1 OR (NOT next EQUAL -1 AND open GREATER next))
  message(FATAL_ERROR "the section \"## ${SECTION}\" of ${README} has no fenced block")
endif()
# The block starts on the line after the opening fence (which may name a language).
math(EXPR open "${open} + 1")
string(SUBSTRING "${text}" ${open} -1 text)
string(FIND "${text}" "\n" line_end)
math(EXPR line_end "${line_end} + 1")
string(SUBSTRING "${text}" ${line_end} -1 text)
string(FIND "${text}" "```" close)
if(close EQUAL -1)
  message(FATAL_ERROR "the fenced block of \"## ${SECTION}\" in ${README} is not closed")
endif()
string(SUBSTRING "${text}" 0 ${close} block)
file(WRITE readme_example.script "${block}")
message(STATUS "README example (${SECTION}):\n${block}")
execute_process(COMMAND "${RUNNER}" --timeout ${TIMEOUT} readme_example.script
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the README's example ended with status ${status}")
endif()
