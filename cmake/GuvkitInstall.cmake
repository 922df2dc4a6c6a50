# `cmake --install`: the framework's libraries, the user program's interface (include/: guvkit.h
# and the header it takes its inline pixel path from, and nothing of the framework's inside),
# guvkit_add_program, and a package configuration, so that a project of its own gets the
# guvkit:: targets from find_package(guvkit).
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

get_property(installed GLOBAL PROPERTY GUVKIT_INSTALLED_TARGETS)
install(TARGETS ${installed} EXPORT guvkitTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(FILES include/guvkit.h include/guvkit_image_memory.h
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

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
