# GUVKIT_FUZZ: everything built with libFuzzer's coverage, ASan and UBSan, and the fuzz targets
# of tests/fuzz as libFuzzer programs in ${CMAKE_BINARY_DIR}/fuzz (the target `fuzzers` builds
# them all; scripts/fuzz.sh runs them). Clang only: configure with CXX=clang++. Without it the
# targets are still built, as replay programs for the kept inputs.
include_guard(GLOBAL)

option(GUVKIT_FUZZ "Build the fuzz targets with libFuzzer, ASan and UBSan (needs clang)" OFF)
if(GUVKIT_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "GUVKIT_FUZZ needs clang (libFuzzer): configure with CXX=clang++")
  endif()
  if(GUVKIT_SANITIZE AND NOT GUVKIT_SANITIZE STREQUAL "address,undefined")
    message(FATAL_ERROR "GUVKIT_FUZZ builds with address,undefined, not ${GUVKIT_SANITIZE}")
  endif()
  set(GUVKIT_SANITIZE address,undefined)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
