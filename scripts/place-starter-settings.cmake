# Puts the starter settings file and its template beside the program, unless files of those
# names are already there: they may be the user's own, and are never overwritten.
foreach(name default.wqz template.html)
  if(NOT EXISTS "${DEST}/${name}")
    file(COPY "${SOURCE}/${name}" DESTINATION "${DEST}")
  endif()
endforeach()
