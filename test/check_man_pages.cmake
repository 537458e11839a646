# Renders each manual page with every groff warning on; any message is a failure.
foreach(page IN LISTS PAGES)
  execute_process(COMMAND "${GROFF}" -man -ww -z "${page}" RESULT_VARIABLE status
                  ERROR_VARIABLE messages)
  if(NOT status EQUAL 0 OR NOT messages STREQUAL "")
    message(FATAL_ERROR "${page} does not render cleanly:\n${messages}")
  endif()
endforeach()
