# quenrow_add_launched_tool(NAME SOURCES...): a long-running command-line
# tool that takes SIGINT and SIGTERM from the moment it is started. The
# program built from SOURCES is the target NAME-main, written beside the
# others as the hidden file ".NAME-main"; NAME itself is a small launcher
# (platform/launcher/launcher.c) that blocks both signals and executes that
# program, which catches them from its first instruction
# (QUENROW_CATCH_FROM_START or QUENROW_BLOCK_FROM_START in stopflag.h) and
# only then lets a signal that came while the system loaded it through.
# Tests and dependants name NAME: building it builds the program too.
#
# The launcher is plain C linked statically, so that it loads in a small
# part of a millisecond; it takes none of the directory's options (the
# sanitizers' among them: it only blocks two signals and executes a file).
function(quenrow_add_launched_tool name)
  set(program ${name}-main)
  add_executable(${program} ${ARGN})
  set_target_properties(${program} PROPERTIES OUTPUT_NAME .${program})
  add_executable(${name} ${PROJECT_SOURCE_DIR}/platform/launcher/launcher.c)
  set_target_properties(${name} PROPERTIES COMPILE_OPTIONS "" LINK_OPTIONS "")
  target_compile_definitions(${name} PRIVATE QUENROW_TOOL_NAME="${name}" QUENROW_TOOL_PROGRAM=".${program}")
  target_compile_options(${name} PRIVATE -Wall -Wextra -Werror)
  target_link_options(${name} PRIVATE -static)
  add_dependencies(${name} ${program})
endfunction()
