# examples/hello as a project of its own, built both ways a user would:
#   1. add_subdirectory(<checkout>), then its script run by the runner it built;
#   2. find_package(guvkit) on the framework installed from build 1 into a prefix of its own,
#      then its script again, and the GUI program's message without a display.
# cmake -DCHECKOUT=<checkout> -DWORK=<empty folder> -DGENERATOR=<gen> -DCXX=<compiler>
#       -DX11=<ON|OFF> -P outside_hello.cmake
set(hello ${CHECKOUT}/examples/hello)
set(prefix ${WORK}/prefix)
set(run ${WORK}/run)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK} ${run})

# Runs a command; stops the test with its output unless it ends with `expected`.
function(step expected what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out
                  ERROR_VARIABLE out WORKING_DIRECTORY ${run})
  if(NOT result STREQUAL "${expected}")
    message(FATAL_ERROR "${what}: ended with ${result}, not ${expected}:\n${out}")
  endif()
  message(STATUS "${what}: ok")
  set(step_output "${out}" PARENT_SCOPE)
endfunction()

# The framework's tests and benchmarks are left out; an unoptimised build is the quickest.
set(options -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_BUILD_TYPE=Debug
            -DGUVKIT_TESTS=OFF -DGUVKIT_BENCH=OFF -DGUVKIT_X11=${X11})

# The script runner counts instances per user: a runtime folder of its own.
set(ENV{XDG_RUNTIME_DIR} ${run})
function(run_hello_script build)
  step(0 "${build}: hello.script" ${build}/bin/guvkit-hello-script --timeout 60
       ${hello}/hello.script)
endfunction()

step(0 "add_subdirectory: configure" ${CMAKE_COMMAND} -S ${hello} -B ${WORK}/from-checkout
     ${options} -DGUVKIT_FROM=checkout -DGUVKIT_CHECKOUT=${CHECKOUT})
step(0 "add_subdirectory: build" ${CMAKE_COMMAND} --build ${WORK}/from-checkout --parallel 8)
run_hello_script(${WORK}/from-checkout)

step(0 "install" ${CMAKE_COMMAND} --install ${WORK}/from-checkout --prefix ${prefix})
step(0 "find_package: configure" ${CMAKE_COMMAND} -S ${hello} -B ${WORK}/from-package
     ${options} -DGUVKIT_FROM=package -DCMAKE_PREFIX_PATH=${prefix})
step(0 "find_package: build" ${CMAKE_COMMAND} --build ${WORK}/from-package --parallel 8)
run_hello_script(${WORK}/from-package)

if(X11)
  step(1 "find_package: GUI program without a display" ${CMAKE_COMMAND} -E env --unset=DISPLAY
       ${WORK}/from-package/bin/guvkit-hello)
  if(NOT step_output MATCHES "guvkit-hello: no display could be opened"
     OR NOT step_output MATCHES "run a script: guvkit-hello-script SCRIPT")
    message(FATAL_ERROR "the GUI program's message names the wrong programs:\n${step_output}")
  endif()
endif()
