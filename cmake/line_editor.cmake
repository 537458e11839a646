# At a terminal, answers are read through libedit when it is there: LIBEDIT_FOUND says whether it
# is, for the code and its tests. A Windows console edits lines itself.
option(USE_LIBEDIT "Read answers at a terminal through libedit, when it is found" ON)
if(USE_LIBEDIT AND NOT WIN32)
  find_package(PkgConfig QUIET)
  if(PkgConfig_FOUND)
    pkg_check_modules(LIBEDIT QUIET IMPORTED_TARGET libedit)
  endif()
endif()
if(LIBEDIT_FOUND)
  message(STATUS "Line editing at a terminal: on (libedit ${LIBEDIT_VERSION})")
else()
  message(STATUS "Line editing at a terminal: off")
endif()
