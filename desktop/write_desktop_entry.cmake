# Writes the desktop entry, naming the installed program by its whole path: the desktop finds it
# whatever the session's PATH, and offers it under "Open with" all the same.  Needs
# FOLIMOR_DESKTOP_ENTRY_TEMPLATE, and FOLIMOR_OFFERS_TEXT_FILES: whether the entry keeps the
# template's MimeType line, which offers Folimor for text files.
include(${CMAKE_CURRENT_LIST_DIR}/install_record.cmake)
set(program "${CMAKE_INSTALL_PREFIX}/lib/folimor/folimor")
if(program MATCHES "\n")
  message(FATAL_ERROR "A desktop entry cannot name a program whose path holds a line break: ${program}")
endif()
# The entry's rules: "%" doubled; a path with a blank or a sign the Exec key reserves goes in
# double quotes, where '"', '`', '$' and '\' take a backslash, and every backslash of the value is
# then doubled once more.
string(REPLACE "%" "%%" program "${program}")
if(program MATCHES "[ \t\"'\\\\><~|&;$*?#()`]")
  string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" program "${program}")
  string(REPLACE "\\" "\\\\" program "${program}")
  set(program "\"${program}\"")
endif()
file(READ "${FOLIMOR_DESKTOP_ENTRY_TEMPLATE}" entry)
string(REPLACE "@PROGRAM@" "${program}" entry "${entry}")
if(NOT FOLIMOR_OFFERS_TEXT_FILES)
  string(REPLACE "MimeType=text/plain;\n" "" entry "${entry}")
endif()
set(destination "${FOLIMOR_PREFIX}/share/applications/folimor.desktop")
message(STATUS "Installing: ${destination}")
file(WRITE "${destination}" "${entry}")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${destination}")
