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
  # The decoder libraries built with the same coverage and ASan by scripts/build-fuzz-libs.sh,
  # when they are there: the fuzzers then see and steer by the branches inside libpng,
  # libjpeg-turbo, giflib and libtiff, not only those of our code around them.
  set(GUVKIT_FUZZ_CODEC_LIBS "${CMAKE_BINARY_DIR}/codec-libs/prefix" CACHE PATH
      "Instrumented static codec libraries (scripts/build-fuzz-libs.sh)")
  if(EXISTS "${GUVKIT_FUZZ_CODEC_LIBS}/done")
    # Named one by one for the find modules, rather than as a prefix that pkg-config would also
    # search, giving FreeType's and fontconfig's users the instrumented libpng's headers.
    set(codecs ${GUVKIT_FUZZ_CODEC_LIBS})
    set(PNG_LIBRARY ${codecs}/lib/libpng16.a)
    set(PNG_PNG_INCLUDE_DIR ${codecs}/include)
    set(JPEG_LIBRARY ${codecs}/lib/libjpeg.a)
    set(JPEG_INCLUDE_DIR ${codecs}/include)
    set(GIF_LIBRARY ${codecs}/lib/libgif.a)
    set(GIF_INCLUDE_DIR ${codecs}/include)
    set(TIFF_LIBRARY ${codecs}/lib/libtiff.a)
    set(TIFF_INCLUDE_DIR ${codecs}/include)
    set(GUVKIT_FUZZ_INSTRUMENTED_CODECS ON)
    message(STATUS "Fuzzing with the instrumented codec libraries of ${GUVKIT_FUZZ_CODEC_LIBS}")
  else()
    message(STATUS "Fuzzing with the system's codec libraries: no ${GUVKIT_FUZZ_CODEC_LIBS}")
  endif()
endif()
