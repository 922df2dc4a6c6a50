# guvkit_build_settings: the warnings, the sanitizers and the threading rules' checks, as
# usage requirements of one target that every framework library links. They travel with the
# libraries to whatever links them - the framework's own programs and tests, and a user's
# program in a project of its own, from a checkout or from an install - so that a sanitizer
# build's libraries never meet an executable linked without the sanitizer's runtime, and no
# header is seen with and without the checks in the same program.
add_library(guvkit_build_settings INTERFACE)
target_compile_options(guvkit_build_settings INTERFACE -Wall -Wextra)
if(GUVKIT_SANITIZE)
  target_compile_options(guvkit_build_settings INTERFACE -fsanitize=${GUVKIT_SANITIZE}
                         -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(guvkit_build_settings INTERFACE -fsanitize=${GUVKIT_SANITIZE})
endif()
# The threading rules beside the shared tables become checks (platform/system/thread_rules.h)
# where a broken rule should fail a test rather than wait for a race to show: in Debug and
# sanitizer builds, and wherever GUVKIT_THREAD_CHECKS asks for them (the test script does).
set(thread_checks_default OFF)
if(GUVKIT_SANITIZE OR CMAKE_BUILD_TYPE STREQUAL "Debug")
  set(thread_checks_default ON)
endif()
option(GUVKIT_THREAD_CHECKS "Check the threading rules while running" ${thread_checks_default})
if(GUVKIT_THREAD_CHECKS)
  target_compile_definitions(guvkit_build_settings INTERFACE GUVKIT_THREAD_CHECKS)
endif()
guvkit_export_as(guvkit_build_settings build_settings)
