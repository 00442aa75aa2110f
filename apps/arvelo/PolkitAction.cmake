# Run at installation: writes the polkit action for the installed program into Bin/. pkexec
# matches the action by the program's full path (links resolved, as Arvelo passes it) and, through
# allow_gui, keeps the display so that the program's window can open. scripts/run copies the file
# to where polkit reads actions.
set(_bin "${CMAKE_INSTALL_PREFIX}/Bin")
file(MAKE_DIRECTORY "$ENV{DESTDIR}${_bin}")
get_filename_component(_bin "${_bin}" REALPATH)
set(_program "${_bin}/Ordavo")
string(REPLACE "&" "&amp;" _program "${_program}")
string(REPLACE "<" "&lt;" _program "${_program}")
string(REPLACE ">" "&gt;" _program "${_program}")
set(ORDAVO_ELEVATED_PROGRAM "${_program}")
set(_action "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/Bin/org.ordavo.arvelo.policy")
message(STATUS "Installing: ${_action}")
configure_file("${ORDAVO_POLKIT_TEMPLATE}" "${_action}" @ONLY)
file(CHMOD "${_action}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
