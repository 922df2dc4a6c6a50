# examples/hello as a project of its own, built both ways a user would:
#   1. add_subdirectory(<checkout>), then its scripts (hello, and polling with the log it
#      leaves) run by the runners it built;
#   2. find_package(guvkit) on the framework installed from build 1 into a prefix of its own,
#      then its scripts again, and the GUI program's message without a display.
# Both are ASan+UBSan builds: the user's executables must link with the sanitizer the
# framework was built with, having been told nothing of it.
# cmake -DCHECKOUT=<checkout> -DWORK=<empty folder> -DGENERATOR=<gen> -DCXX=<compiler>
#       -DX11=<ON|OFF> -P outside_hello.cmake
set(hello ${CHECKOUT}/examples/hello)
set(prefix ${WORK}/prefix)
set(run ${WORK}/run)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK} ${run})

# Runs a command; stops the test with its output unless it succeeds.
function(step what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out
                  ERROR_VARIABLE out WORKING_DIRECTORY ${run})
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${what}: ended with ${result}:\n${out}")
  endif()
  message(STATUS "${what}: ok")
endfunction()

# The framework's tests and benchmarks are left out; an unoptimised build is the quickest.
set(options -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_BUILD_TYPE=Debug
            -DGUVKIT_TESTS=OFF -DGUVKIT_BENCH=OFF -DGUVKIT_X11=${X11})

# The script runner counts instances per user: a runtime folder of its own.
set(ENV{XDG_RUNTIME_DIR} ${run})
set(ENV{LSAN_OPTIONS} suppressions=${CHECKOUT}/tests/lsan.supp)
function(run_hello_script build)
  set(runner ${build}/bin/guvkit-hello-script)
  # A runner built without the sanitizer would pass the script just as well.
  file(GET_RUNTIME_DEPENDENCIES EXECUTABLES ${runner} RESOLVED_DEPENDENCIES_VAR libraries)
  if(NOT libraries MATCHES "libasan")
    message(FATAL_ERROR "${runner} is not linked with ASan: ${libraries}")
  endif()
  step("${build}: hello.script" ${runner} --timeout 60 ${hello}/hello.script)
  # The polling example's log is what it printed; the run folder is shared, so it starts empty.
  file(REMOVE ${run}/GUVKIT00.LOG)
  step("${build}: polling.script" ${build}/bin/guvkit-polling-script --timeout 60
       ${hello}/polling.script)
  step("${build}: polling.script's log" ${CMAKE_COMMAND} -E compare_files ${run}/GUVKIT00.LOG
       ${hello}/polling.expected/GUVKIT00.LOG)
endfunction()

step("add_subdirectory: configure" ${CMAKE_COMMAND} -S ${hello} -B ${WORK}/from-checkout
     ${options} -DGUVKIT_FROM=checkout -DGUVKIT_CHECKOUT=${CHECKOUT}
     -DGUVKIT_SANITIZE=address,undefined)
step("add_subdirectory: build" ${CMAKE_COMMAND} --build ${WORK}/from-checkout --parallel 4)
run_hello_script(${WORK}/from-checkout)

step("install" ${CMAKE_COMMAND} --install ${WORK}/from-checkout --prefix ${prefix})
# A user program sees the interface only: no header of the framework's inside is installed.
file(GLOB_RECURSE installed_headers RELATIVE ${prefix}/include ${prefix}/include/*)
list(SORT installed_headers)
if(NOT installed_headers STREQUAL "guvkit.h;guvkit_image_memory.h")
  message(FATAL_ERROR "the install's include folder holds ${installed_headers}")
endif()
step("find_package: configure" ${CMAKE_COMMAND} -S ${hello} -B ${WORK}/from-package
     ${options} -DGUVKIT_FROM=package -DCMAKE_PREFIX_PATH=${prefix})
step("find_package: build" ${CMAKE_COMMAND} --build ${WORK}/from-package --parallel 4)
run_hello_script(${WORK}/from-package)

if(X11)
  # Started from the build folder, it names its runner by the path that works from there.
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY bin/guvkit-hello
                  WORKING_DIRECTORY ${WORK}/from-package RESULT_VARIABLE result
                  OUTPUT_VARIABLE said ERROR_VARIABLE said)
  if(NOT result EQUAL 1 OR NOT said MATCHES "guvkit-hello: no display could be opened"
     OR NOT said MATCHES "run a script: \\./bin/guvkit-hello-script SCRIPT\n")
    message(FATAL_ERROR "the GUI program's message names the wrong programs:\n${said}")
  endif()
endif()
