# Runs last in the package's installation: writes the manual page folimor(1) from the installed
# program's --help, as a user of the package sees it (the preferences in ~/.config/folimor, since
# the program's folder is shared), compressed as Debian asks.  Needs HELP2MAN, GZIP,
# FOLIMOR_VERSION and WORK_FOLDER, where the uncompressed page is written.
if(NOT HELP2MAN)
  message(FATAL_ERROR "No help2man to write the manual page with: scripts/install-deps.sh help2man")
endif()
set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(page "${root}/share/man/man1/folimor.1.gz")
# A home folder that cannot be anyone's, written as "~" in the page.
set(home "/nonexistent")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=XDG_CONFIG_HOME HOME=${home} LC_ALL=C.UTF-8
          ${HELP2MAN} --no-info --section=1 --source=Folimor --version-string=${FOLIMOR_VERSION}
          "--name=turn a book of one text file per page into linked HTML pages"
          "${root}/lib/folimor/folimor"
  OUTPUT_VARIABLE text
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "help2man could not write the manual page: ${failed}")
endif()
string(REPLACE "${home}" "~" text "${text}")
file(WRITE "${WORK_FOLDER}/folimor.1" "${text}")
file(MAKE_DIRECTORY "${root}/share/man/man1")
message(STATUS "Installing: ${page}")
execute_process(COMMAND ${GZIP} -9 --no-name --stdout "${WORK_FOLDER}/folimor.1"
                OUTPUT_FILE "${page}" RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "gzip could not compress the manual page")
endif()
