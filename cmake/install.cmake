include(GNUInstallDirs)

if(EMSCRIPTEN)
  # What the web edition's zip holds: the page's folder, to put on any static server or open from
  # disk, and the license. packaging/release zips it.
  install(DIRECTORY "${PROJECT_BINARY_DIR}/site/" DESTINATION . COMPONENT numconv-tools)
  install(FILES LICENSE DESTINATION . COMPONENT numconv-tools)
  return()
endif()

if(WIN32)
  # What the zip to unpack anywhere holds: the two programs, their manual pages as plain text
  # (Windows has no `man`), the README with the picture it shows, and the license, side by side.
  # packaging/release zips it.
  find_program(GROFF groff REQUIRED)
  set(manual_texts)
  foreach(program numconv decbin)
    set(page "${PROJECT_BINARY_DIR}/man/${program}.1")
    set(text "${PROJECT_BINARY_DIR}/manual/${program}.txt")
    add_custom_command(
      OUTPUT "${text}"
      COMMAND "${CMAKE_COMMAND}" "-DGROFF=${GROFF}" "-DPAGE=${page}" "-DTEXT=${text}" -P
              "${PROJECT_SOURCE_DIR}/cmake/manual_text.cmake"
      DEPENDS "${page}" "${PROJECT_SOURCE_DIR}/cmake/manual_text.cmake")
    list(APPEND manual_texts "${text}")
  endforeach()
  add_custom_target(manual_texts ALL DEPENDS ${manual_texts})
  install(TARGETS numconv decbin RUNTIME DESTINATION . COMPONENT numconv-tools)
  install(FILES ${manual_texts} README.md LICENSE DESTINATION . COMPONENT numconv-tools)
  install(FILES web/screenshot.png DESTINATION web COMPONENT numconv-tools)
  return()
endif()

install(TARGETS numconv decbin RUNTIME COMPONENT numconv-tools)

# Manual pages and the changelog are installed compressed, as Debian packages carry them, when
# gzip is there; -n keeps the compressed files the same from build to build.
set(man_pages ${manual_pages})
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
# The lintian overrides speak of the Debian package only: left out of `cmake --install`, they are
# a component of their own that the package alone takes in.
install(FILES "${PROJECT_SOURCE_DIR}/packaging/lintian-overrides"
        DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides" RENAME numconv-tools
        COMPONENT debian-package EXCLUDE_FROM_ALL)

set(CPACK_PACKAGE_NAME numconv-tools)
set(CPACK_PACKAGE_VENDOR "The numconv-tools developers")
set(CPACK_PACKAGE_CONTACT "numconv-tools developers <numconv-tools@example.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "interactive console number converters")
# It ends with a line break: CPack trims the blanks from the start of the text's last line, which
# would undo the indent of the last item's second line.
set(CPACK_PACKAGE_DESCRIPTION
    "Two small programs that hold a question-and-answer dialogue at a console or
through a pipe, cycle after cycle, until their input ends:
 - numconv asks for two bases and a number, warns about bases above ten, and
   writes the number's digits in the second base;
 - decbin asks for a decimal number and writes the binary digits of its whole
   part, exact for every number a double holds.
")
set(CPACK_PACKAGE_INSTALL_DIRECTORY numconv-tools)
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL numconv-tools debian-package)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
include(CPack)
