include(GNUInstallDirs)

if(EMSCRIPTEN)
  # A zip of the page's folder, to put on any static server or open from disk, with the license.
  install(DIRECTORY "${PROJECT_BINARY_DIR}/site/" DESTINATION . COMPONENT numconv-tools)
  install(FILES LICENSE DESTINATION . COMPONENT numconv-tools)
  set(CPACK_PACKAGE_FILE_NAME "${PROJECT_NAME}-${PROJECT_VERSION}-web")
  set(CPACK_GENERATOR ZIP)
  include(CPack)
  return()
endif()

if(WIN32)
  # A zip to unpack anywhere: the two programs, the README and the license, side by side.
  install(TARGETS numconv decbin RUNTIME DESTINATION . COMPONENT numconv-tools)
  install(FILES README.md LICENSE DESTINATION . COMPONENT numconv-tools)
  set(CPACK_PACKAGE_FILE_NAME "${PROJECT_NAME}-${PROJECT_VERSION}-win64")
  set(CPACK_GENERATOR ZIP)
  set(CPACK_STRIP_FILES ON)
  include(CPack)
  return()
endif()

install(TARGETS numconv decbin RUNTIME COMPONENT numconv-tools)

# Manual pages and the changelog are installed compressed, as Debian packages carry them, when
# gzip is there; -n keeps the compressed files the same from build to build.
set(man_pages "${PROJECT_SOURCE_DIR}/man/numconv.1" "${PROJECT_SOURCE_DIR}/man/decbin.1")
set(changelog "${PROJECT_SOURCE_DIR}/packaging/changelog")
find_program(GZIP gzip)
if(GZIP)
  # Sets `result` to the compressed copies of the files that follow, made by the build.
  function(compressed_copies result)
    set(copies)
    foreach(file IN LISTS ARGN)
      get_filename_component(name "${file}" NAME)
      set(copy "${PROJECT_BINARY_DIR}/compressed/${name}.gz")
      add_custom_command(
        OUTPUT "${copy}"
        COMMAND "${CMAKE_COMMAND}" -E make_directory "${PROJECT_BINARY_DIR}/compressed"
        COMMAND "${GZIP}" -9n -c "${file}" > "${copy}"
        DEPENDS "${file}")
      list(APPEND copies "${copy}")
    endforeach()
    set(${result} ${copies} PARENT_SCOPE)
  endfunction()
  compressed_copies(man_pages ${man_pages})
  compressed_copies(changelog ${changelog})
  add_custom_target(compressed_documents ALL DEPENDS ${man_pages} ${changelog})
endif()
install(FILES ${man_pages} DESTINATION "${CMAKE_INSTALL_MANDIR}/man1" COMPONENT numconv-tools)
install(FILES "${PROJECT_SOURCE_DIR}/packaging/copyright" ${changelog}
        DESTINATION "${CMAKE_INSTALL_DOCDIR}" COMPONENT numconv-tools)
install(FILES "${PROJECT_SOURCE_DIR}/packaging/lintian-overrides"
        DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides" RENAME numconv-tools
        COMPONENT numconv-tools)

set(CPACK_PACKAGE_NAME numconv-tools)
set(CPACK_PACKAGE_VENDOR "The numconv-tools developers")
set(CPACK_PACKAGE_CONTACT "numconv-tools developers <numconv-tools@example.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "interactive console number converters")
set(CPACK_PACKAGE_DESCRIPTION
    "Two small programs that hold a question-and-answer dialogue at a console or
through a pipe, cycle after cycle, until their input ends:
 - numconv asks for two bases and a number, warns about bases above ten, and
   writes the number's digits in the second base;
 - decbin asks for a decimal number and writes the binary digits of its whole
   part, exact for every number a double holds.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY numconv-tools)
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
