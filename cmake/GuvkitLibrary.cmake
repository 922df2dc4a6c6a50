# guvkit_library(<name> [EXPORT <short name>] SOURCES <files>... [LINKS <targets>...])
#
# One of the framework's static libraries. Headers are included by their path from the
# repository's top (e.g. "core/clock.h"), so the library's include directory is the checkout
# while building and <prefix>/include once installed, where the headers keep the same paths.
# The library also answers to guvkit::<short name>, the name it is exported under, so that the
# same target names serve in the tree and from an install.
function(guvkit_library name)
  cmake_parse_arguments(L "" "EXPORT" "SOURCES;LINKS" ${ARGN})
  add_library(${name} STATIC ${L_SOURCES})
  target_link_libraries(${name} PUBLIC ${L_LINKS})
  guvkit_library_settings(${name})
  if(L_EXPORT)
    guvkit_export_as(${name} ${L_EXPORT})
  endif()
endfunction()

# What every framework library states for itself: its include directories and the build
# settings (cmake/GuvkitBuildSettings.cmake) it passes on to what links it.
function(guvkit_library_settings name)
  target_include_directories(${name} PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>
                                            $<INSTALL_INTERFACE:include>)
  target_link_libraries(${name} PUBLIC guvkit_build_settings)
endfunction()

# guvkit_export_as(<target> <short name>): exported (and aliased in the tree) as
# guvkit::<short name>, and installed with the package (cmake/GuvkitInstall.cmake).
function(guvkit_export_as name short)
  set_target_properties(${name} PROPERTIES EXPORT_NAME ${short})
  add_library(guvkit::${short} ALIAS ${name})
  set_property(GLOBAL APPEND PROPERTY GUVKIT_INSTALLED_TARGETS ${name})
endfunction()
