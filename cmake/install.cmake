include(GNUInstallDirs)

install(TARGETS numconv decbin RUNTIME COMPONENT numconv-tools)
install(FILES man/numconv.1 man/decbin.1 DESTINATION "${CMAKE_INSTALL_MANDIR}/man1"
        COMPONENT numconv-tools)

set(CPACK_PACKAGE_NAME numconv-tools)
set(CPACK_PACKAGE_VENDOR "The numconv-tools developers")
set(CPACK_PACKAGE_CONTACT "numconv-tools developers <numconv-tools@example.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "interactive console number converters")
set(CPACK_PACKAGE_DESCRIPTION
    "numconv asks for two bases and a number and writes the number's digits in the second base;\
 decbin asks for a decimal number and writes the binary digits of its whole part.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY numconv-tools)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
