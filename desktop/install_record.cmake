# The installation's record, <prefix>/lib/folimor/installed-files: one line for each thing the
# installation put under the prefix, its path relative to the prefix at the end.
#   file SHA256 PATH     a file, removed while its contents are still these
#   link TARGET PATH     a symbolic link, removed while it still points there
#   folder PATH          a folder the installation created, removed when it is empty
set(FOLIMOR_PREFIX "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(FOLIMOR_RECORD "${FOLIMOR_PREFIX}/lib/folimor/installed-files")

# The lines of the record that an earlier installation left, if any.
function(folimor_read_record out)
  set(lines)
  if(EXISTS "${FOLIMOR_RECORD}")
    file(STRINGS "${FOLIMOR_RECORD}" lines REGEX "^(file|link|folder) ")
  endif()
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()
