# guvkit_add_program(NAME <gui-name> SCRIPT <script-name> SOURCES <files>... [LIBS <libs>...])
#
# Turns a user program (sources defining UserSetup and UserMain) into two executables in
# ${CMAKE_BINARY_DIR}/bin: the GUI program <gui-name> on the X display (built when GUVKIT_X11
# is on) and its script runner <script-name> on the headless backend. The targets are
# <gui-name>_gui and <script-name>.
function(guvkit_add_program)
  cmake_parse_arguments(P "" "NAME;SCRIPT" "SOURCES;LIBS" ${ARGN})
  if(NOT P_NAME OR NOT P_SCRIPT OR NOT P_SOURCES)
    message(FATAL_ERROR "guvkit_add_program needs NAME, SCRIPT and SOURCES")
  endif()
  set(user ${P_NAME}_user_program)
  add_library(${user} OBJECT ${P_SOURCES})
  target_link_libraries(${user} PUBLIC guvkit ${P_LIBS})

  if(GUVKIT_X11)
    add_executable(${P_NAME}_gui ${GUVKIT_GUI_MAIN})
    set_target_properties(${P_NAME}_gui PROPERTIES OUTPUT_NAME ${P_NAME}
                          RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
    target_compile_definitions(${P_NAME}_gui PRIVATE GUVKIT_PROGRAM_NAME="${P_NAME}"
                               GUVKIT_SCRIPT_NAME="${P_SCRIPT}")
    target_link_libraries(${P_NAME}_gui PRIVATE ${user} guvkit guvkit_x11)
  endif()

  add_executable(${P_SCRIPT} $<TARGET_OBJECTS:guvkit_script_main>)
  set_target_properties(${P_SCRIPT} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
  target_link_libraries(${P_SCRIPT} PRIVATE ${user} guvkit_script_runner guvkit)
endfunction()
