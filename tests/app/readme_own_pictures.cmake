# One of the README's examples for pictures of one's own, run as a reader would:
#   cmake -DRUN=<folder> -DSCRIPT=<script> -DCOMMANDS=<shell lines> -DBIN=<programs' folder>
#         -DSAMPLE=<sample pair> -DVIEWS=2|4 -DCONVERT=<convert> -DWIDTH=<w> -DHEIGHT=<h>
#         -P readme_own_pictures.cmake
# The pictures folder gets the pictures the section starts from (the sample pair, or four views
# cut from it) and the script; the README's shell lines run with the checkout's and the
# pictures' folders put in, from another folder. Then lenti_test.png must be in the pictures
# folder at the size asked, and the Text Window's log must have said where it went.
set(pictures ${RUN}/my-pictures)
file(REMOVE_RECURSE ${RUN})
file(MAKE_DIRECTORY ${pictures} ${RUN}/elsewhere)

if(VIEWS EQUAL 2)
  file(COPY_FILE ${SAMPLE} ${pictures}/my_pair.png)
else()
  if(NOT CONVERT)
    message(FATAL_ERROR "ImageMagick's convert is missing (scripts/install-deps.sh installs it)")
  endif()
  # The pair's two views and their mirror images: four pictures that differ.
  set(views "800x600+0+0" "800x600+800+0" "800x600+0+0 -flop" "800x600+800+0 -flop")
  set(n 0)
  foreach(view IN LISTS views)
    math(EXPR n "${n} + 1")
    separate_arguments(crop UNIX_COMMAND "-crop ${view} +repage")
    execute_process(COMMAND ${CONVERT} ${SAMPLE} ${crop} ${pictures}/view${n}.png
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "convert could not cut view ${n} from ${SAMPLE}")
    endif()
  endforeach()
endif()

get_filename_component(script_name ${SCRIPT} NAME)
file(COPY_FILE ${SCRIPT} ${pictures}/${script_name})

file(READ ${COMMANDS} commands)
foreach(placeholder "~/guvkit/build/bin" "~/my-pictures")
  string(FIND "${commands}" "${placeholder}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the README's commands no longer name ${placeholder}:\n${commands}")
  endif()
endforeach()
string(REPLACE "~/guvkit/build/bin" "${BIN}" commands "${commands}")
string(REPLACE "~/my-pictures" "${pictures}" commands "${commands}")
execute_process(COMMAND bash -euo pipefail -c "${commands}" WORKING_DIRECTORY ${RUN}/elsewhere
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the README's commands ended with ${status}:\n${commands}")
endif()

set(result ${pictures}/lenti_test.png)
if(NOT EXISTS ${result})
  message(FATAL_ERROR "no ${result}")
endif()
# A PNG's width and height are the first two words of its IHDR chunk, at byte 16.
file(READ ${result} size OFFSET 16 LIMIT 8 HEX)
string(SUBSTRING "${size}" 0 8 width_hex)
string(SUBSTRING "${size}" 8 8 height_hex)
math(EXPR written_width "0x${width_hex}")
math(EXPR written_height "0x${height_hex}")
if(NOT written_width EQUAL WIDTH OR NOT written_height EQUAL HEIGHT)
  message(FATAL_ERROR
          "${result} is ${written_width} x ${written_height}, not ${WIDTH} x ${HEIGHT}")
endif()

file(GLOB logs ${pictures}/GUVKIT?0.LOG)
if(NOT logs)
  message(FATAL_ERROR "Text Window 0 left no log in ${pictures}")
endif()
list(GET logs 0 log_file)
file(READ ${log_file} log)
set(said "cap: wrote ${result} (${WIDTH} x ${HEIGHT})")
string(FIND "${log}" "${said}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the Text Window did not say \"${said}\"")
endif()
