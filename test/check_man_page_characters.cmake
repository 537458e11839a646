# Checks that the manual pages hold no character a reader cannot see, so that what a page shows
# is what its source says, and an empty line is written as one (.sp) for every reader and check:
# - the source is printable ASCII and line breaks (no tab, no carriage return, no non-breaking or
#   zero-width space typed as such);
# - every line of text shows something: none is only blanks and escapes that print nothing or a
#   blank (\&, \ , \~, a font change, ...), nor empty;
# - no rendering in UTF-8, for a terminal or as the Windows zip's text, holds a space other than
#   the blank, a zero-width character, a soft hyphen or a byte order mark, however it was written.
#
#   cmake -DGROFF=... -DPAGES=man/numconv.1;man/decbin.1 -P check_man_page_characters.cmake

cmake_minimum_required(VERSION 3.25)

# Escapes that print nothing or a blank: \& \) \% \: \c \| \^ \, \/ \  \~ \0, a horizontal
# motion \h'...', and a change of font.
set(silent_escape "\\\\([&)%:c|^,/ ~0]|h'[^']*'|f(\\[[^]]*]|\\(..|.))")

# Bytes, as spaced hexadecimal pairs: any but the printable ASCII ones and the line break; and the
# UTF-8 of the invisible characters: U+00A0, U+00AD, U+180E, U+2000 to U+200F, U+2028 to U+202F,
# U+205F to U+206F, U+3000 and U+FEFF.
set(unprintable_byte " (0[0-9b-f]|1[0-9a-f]|7f|[89a-f][0-9a-f])")
set(invisible_character
    " (c2 a[0d]|e1 a0 8e|e2 80 8[0-9a-f]|e2 80 a[89a-f]|e2 81 9f|e2 81 a[0-9a-f]|e3 80 80|ef bb bf)")

# Sets `result` to the bytes written in hexadecimal in `hex` as " 41 0a ...", so that a pattern
# meets them one by one.
function(spaced result hex)
  string(REGEX REPLACE "(..)" " \\1" hex "${hex}")
  set(${result} "${hex}" PARENT_SCOPE)
endfunction()

# Sets `result` to the number of the line on which the byte at `offset` in spaced hex `hex` stands.
function(line_at result hex offset)
  string(SUBSTRING "${hex}" 0 ${offset} before)
  string(REGEX MATCHALL " 0a" breaks "${before}")
  list(LENGTH breaks count)
  math(EXPR line "${count} + 1")
  set(${result} ${line} PARENT_SCOPE)
endfunction()

set(faults "")
foreach(page IN LISTS PAGES)
  file(READ "${page}" source_hex HEX)
  spaced(source_hex "${source_hex}")
  string(REGEX MATCH "${unprintable_byte}" byte "${source_hex}")
  if(byte)
    string(FIND "${source_hex}" "${byte}" offset)
    line_at(line "${source_hex}" ${offset})
    string(APPEND faults "\n  ${page}:${line}: the byte${byte}, which is no printable ASCII")
  endif()

  file(READ "${page}" source)
  set(number 0)
  while(NOT source STREQUAL "")
    math(EXPR number "${number} + 1")
    string(FIND "${source}" "\n" end)
    if(end EQUAL -1)
      set(line "${source}")
      set(source "")
    else()
      string(SUBSTRING "${source}" 0 ${end} line)
      math(EXPR end "${end} + 1")
      string(SUBSTRING "${source}" ${end} -1 source)
    endif()
    if(line MATCHES "^[.']")
      continue()
    endif()
    string(REGEX REPLACE "${silent_escape}" "" shown "${line}")
    string(STRIP "${shown}" shown)
    if(shown STREQUAL "")
      string(APPEND faults "\n  ${page}:${number}: a line that shows nothing: \"${line}\"")
    endif()
  endwhile()

  foreach(rendering IN ITEMS "for a terminal" "as the Windows text")
    if(rendering STREQUAL "for a terminal")
      set(windows "")
    else()
      set(windows -rwindows=1)
    endif()
    execute_process(COMMAND "${GROFF}" -man ${windows} -Tutf8 -P-cbou -ww "${page}"
                    OUTPUT_VARIABLE text ERROR_VARIABLE messages RESULT_VARIABLE status)
    if(NOT status EQUAL 0 OR NOT messages STREQUAL "")
      string(APPEND faults "\n  ${page}, rendered ${rendering}: ${messages}")
    endif()
    string(HEX "${text}" text_hex)
    spaced(text_hex "${text_hex}")
    string(REGEX MATCH "${invisible_character}" character "${text_hex}")
    if(character)
      string(FIND "${text_hex}" "${character}" offset)
      line_at(line "${text_hex}" ${offset})
      string(APPEND faults "\n  ${page}, rendered ${rendering}, line ${line}: "
                           "the invisible character${character}")
    endif()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "manual pages with characters that cannot be seen:${faults}")
endif()
