# The manual pages as installed, shown as the Windows zip's texts and tested: man/*.1 with the
# version of project() written into each page's header.
set(manual_pages)
foreach(program numconv decbin)
  configure_file("${PROJECT_SOURCE_DIR}/man/${program}.1" "${PROJECT_BINARY_DIR}/man/${program}.1"
                 @ONLY)
  list(APPEND manual_pages "${PROJECT_BINARY_DIR}/man/${program}.1")
endforeach()
