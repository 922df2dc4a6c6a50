# `cmake --install`: the framework's libraries, every header at its path from the checkout
# (include/guvkit.h at the top), guvkit_add_program, and a package configuration, so that a
# project of its own gets the guvkit:: targets from find_package(guvkit).
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

get_property(installed GLOBAL PROPERTY GUVKIT_INSTALLED_TARGETS)
install(TARGETS ${installed} EXPORT guvkitTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(FILES include/guvkit.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
foreach(folder platform core imagewindow imaging textwindow boxes runtime tools/script)
  install(DIRECTORY ${folder}/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/${folder}
          FILES_MATCHING PATTERN "*.h")
endforeach()

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/guvkit)
install(EXPORT guvkitTargets NAMESPACE guvkit:: DESTINATION ${package_dir})
configure_package_config_file(cmake/guvkitConfig.cmake.in
                              ${CMAKE_CURRENT_BINARY_DIR}/guvkitConfig.cmake
                              INSTALL_DESTINATION ${package_dir})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/guvkitConfigVersion.cmake
                                 VERSION 0.1 COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/guvkitConfig.cmake
              ${CMAKE_CURRENT_BINARY_DIR}/guvkitConfigVersion.cmake
              cmake/GuvkitProgram.cmake
        DESTINATION ${package_dir})
