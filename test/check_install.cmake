# Installs the build into an empty folder and checks what lands there: both programs, which run,
# both manual pages and the doc files, and nothing that only the Debian package needs.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

# Manual pages go in compressed where gzip is there, as they are otherwise.
foreach(page numconv.1 decbin.1)
  if(NOT EXISTS "${PREFIX}/share/man/man1/${page}" AND NOT EXISTS "${PREFIX}/share/man/man1/${page}.gz")
    message(FATAL_ERROR "share/man/man1/${page} was not installed")
  endif()
endforeach()
if(NOT EXISTS "${PREFIX}/share/doc/numconv-tools/copyright")
  message(FATAL_ERROR "share/doc/numconv-tools/copyright was not installed")
endif()
if(NOT EXISTS "${PREFIX}/share/doc/numconv-tools/changelog"
   AND NOT EXISTS "${PREFIX}/share/doc/numconv-tools/changelog.gz")
  message(FATAL_ERROR "share/doc/numconv-tools/changelog was not installed")
endif()
if(EXISTS "${PREFIX}/share/lintian")
  message(FATAL_ERROR "the Debian package's lintian overrides were installed into ${PREFIX}")
endif()

# A cross build's programs run through its emulator (EMULATOR, empty elsewhere).
foreach(program numconv decbin)
  execute_process(COMMAND ${EMULATOR} "${PREFIX}/bin/${program}" INPUT_FILE /dev/null
                  OUTPUT_VARIABLE output RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT output MATCHES "^WELOME TO THE .* CONVERTER!!!\n")
    message(FATAL_ERROR "installed bin/${program} did not run: ${status} ${output}")
  endif()
endforeach()
