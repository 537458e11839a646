# Renders the manual page PAGE as plain text into TEXT, with Windows line breaks, for those who
# read it without `man` on Windows: the register `windows` has the page speak of the console. Any
# groff warning fails.
execute_process(COMMAND "${GROFF}" -man -rwindows=1 -Tascii -P-cbou -ww "${PAGE}" OUTPUT_VARIABLE text
                ERROR_VARIABLE messages RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT messages STREQUAL "")
  message(FATAL_ERROR "${PAGE} does not render cleanly:\n${messages}")
endif()
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE "${TEXT}" "${text}")
