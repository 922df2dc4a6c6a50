# The body of a script test (see GuvkitScriptTest.cmake), run as
# `cmake -DRUN=<folder> [-DCOMPARER=<guvkit-golden> -DEXPECTED=<folder> -DTOLERANCE=<n>]
#  -P RunScriptTest.cmake -- <runner> <args>...`: empties the run folder, runs the runner there,
# then, with EXPECTED given, has the comparer check the goldens against what the run left.
set(command "")
set(after_separator FALSE)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE ${last})
  if(after_separator)
    list(APPEND command "${CMAKE_ARGV${i}}")
  elseif(CMAKE_ARGV${i} STREQUAL "--")
    set(after_separator TRUE)
  endif()
endforeach()

file(REMOVE_RECURSE ${RUN})
file(MAKE_DIRECTORY ${RUN})
execute_process(COMMAND ${command} WORKING_DIRECTORY ${RUN} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  string(JOIN " " shown ${command})
  message(FATAL_ERROR "the runner ended with ${status}: ${shown} (in ${RUN})")
endif()
if(DEFINED EXPECTED)
  execute_process(COMMAND ${COMPARER} compare ${EXPECTED} ${RUN} ${TOLERANCE}
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the run in ${RUN} differs from ${EXPECTED}; if that is meant, "
                        "`ninja update-goldens` copies the last runs over the goldens")
  endif()
endif()
