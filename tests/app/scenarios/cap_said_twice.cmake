# The check of cap_said_twice.script (`cmake -DRUN=<folder> -DCOMPARER=<guvkit-golden>
# -P cap_said_twice.cmake -- <runner> <args>`): runs it as RunScriptTest.cmake does, then
# wants the Text Window's two lines with the whole path of the file in the run folder and the
# result's size, and the file with the result slot's pixels.
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/RunScriptTest.cmake)
file(READ ${RUN}/cap_lines.txt lines)
string(REPLACE "\r" "" lines "${lines}")
set(line "cap: wrote ${RUN}/lenti_test.png (800 x 480)\n")
if(NOT lines STREQUAL "${line}${line}")
  message(FATAL_ERROR "the Text Window said:\n${lines}\nand not twice:\n${line}")
endif()
# The comparer takes the goldens from a folder: the result slot's picture under the file's name.
set(picture ${RUN}/result_as_capture)
file(MAKE_DIRECTORY ${picture})
file(COPY_FILE ${RUN}/result.png ${picture}/lenti_test.png)
execute_process(COMMAND ${COMPARER} compare ${picture} ${RUN} 0 RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lenti_test.png in ${RUN} is not the result's picture")
endif()
