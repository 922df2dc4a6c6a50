# guvkit_add_program(NAME <gui-name> SCRIPT <script-name> SOURCES <files>... [LIBS <libs>...])
#
# Turns a user program (sources defining UserSetup and UserMain) into two executables in
# ${CMAKE_BINARY_DIR}/bin: the GUI program <gui-name> on the X display (built when the
# framework has its X11 backend) and its script runner <script-name> on the headless backend.
# The targets are <gui-name>_gui and <script-name>. It works the same in the framework's own
# tree, after add_subdirectory(<checkout>) and after find_package(guvkit): it names only the
# guvkit:: targets.
function(guvkit_add_program)
  cmake_parse_arguments(P "" "NAME;SCRIPT" "SOURCES;LIBS" ${ARGN})
  if(NOT P_NAME OR NOT P_SCRIPT OR NOT P_SOURCES)
    message(FATAL_ERROR "guvkit_add_program needs NAME, SCRIPT and SOURCES")
  endif()
  set(user ${P_NAME}_user_program)
  add_library(${user} OBJECT ${P_SOURCES})
  target_link_libraries(${user} PUBLIC guvkit::guvkit ${P_LIBS})

  if(TARGET guvkit::gui_main)
    # The GUI main names the program and its runner in its messages.
    set(names ${CMAKE_CURRENT_BINARY_DIR}/${P_NAME}_program_names.cpp)
    file(CONFIGURE OUTPUT ${names} @ONLY CONTENT [[
extern const char* const GuvkitProgramName = "@P_NAME@";
extern const char* const GuvkitScriptName = "@P_SCRIPT@";
]])
    add_executable(${P_NAME}_gui ${names})
    set_target_properties(${P_NAME}_gui PROPERTIES OUTPUT_NAME ${P_NAME}
                          RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
    target_link_libraries(${P_NAME}_gui PRIVATE ${user} guvkit::gui_main)
  endif()

  add_executable(${P_SCRIPT})
  set_target_properties(${P_SCRIPT} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
  target_link_libraries(${P_SCRIPT} PRIVATE ${user} guvkit::script_main)
endfunction()
