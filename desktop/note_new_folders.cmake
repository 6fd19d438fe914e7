# Runs first in the installation: notes the destination folders that do not exist yet, since
# this installation creates them.
include(${CMAKE_CURRENT_LIST_DIR}/install_record.cmake)
set(FOLIMOR_NEW_FOLDERS)
foreach(folder ${FOLIMOR_DESTINATION_FOLDERS})
  if(NOT IS_DIRECTORY "${FOLIMOR_PREFIX}/${folder}")
    list(APPEND FOLIMOR_NEW_FOLDERS ${folder})
  endif()
endforeach()
