# The demonstration's script test (`cmake -DRUN=<folder> -P demo_log.cmake -- <runner> <args>`):
# runs the script as RunScriptTest.cmake does, then checks the log of Text Window 0. The number
# of frames depends on the machine's speed, so the log is matched, not compared: frames of
# state 2 end their status with "NO WAIT", and the log ends with the status that the step back
# to state 0 printed, without it.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/RunScriptTest.cmake)
# file(READ) may or may not keep the carriage returns of the log's line ends.
file(READ ${RUN}/GUVKIT00.LOG log)
set(status "pitch: 9.938300\r?\ndt: 4.969150\r?\npic_num: 2\r?\nview_num: 2\r?\nAA: on\r?\n")
string(APPEND status "RS: Nearest neighbor\r?\nBETA\r?\nLOOP: on\r?\nview_pos: [01]/1\r?\n")
if(NOT log MATCHES "${status}NO WAIT\r?\n")
  message(FATAL_ERROR "no frame of state 2 printed its status with NO WAIT:\n${log}")
endif()
if(NOT log MATCHES "\n${status}$")
  string(LENGTH "${log}" length)
  math(EXPR from "${length} - 400")
  string(SUBSTRING "${log}" ${from} -1 tail)
  message(FATAL_ERROR "the log does not end with the status without NO WAIT:\n...${tail}")
endif()
