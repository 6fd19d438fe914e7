# Writes the package's copyright file in the machine-readable form Debian asks for, its licence
# text taken from the repository's LICENSE: one space before each line, " ." for a blank one.
# Needs LICENSE and DESTINATION.
cmake_policy(SET CMP0007 NEW)
file(STRINGS "${LICENSE}" lines)
list(GET lines 0 title)
if(NOT title STREQUAL "MIT License")
  message(FATAL_ERROR "${LICENSE} no longer begins with \"MIT License\"")
endif()
list(GET lines 2 notice)
string(REGEX REPLACE "^Copyright \\(c\\) " "" holders "${notice}")
list(SUBLIST lines 4 -1 terms)
set(text "")
foreach(line IN LISTS terms)
  if(line STREQUAL "")
    string(APPEND text " .\n")
  else()
    string(APPEND text " ${line}\n")
  endif()
endforeach()
file(WRITE "${DESTINATION}"
     "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
     "Upstream-Name: Folimor\n"
     "Source: https://github.com/folimor/folimor\n"
     "\n"
     "Files: *\n"
     "Copyright: ${holders}\n"
     "License: MIT\n"
     "${text}")
