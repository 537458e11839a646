# Checks that every text a manual page quotes from its program reads, once rendered, exactly as the
# program writes it: the same blanks (runs of two included), a line break standing for one blank,
# and no hyphen added. Each page is rendered by groff for a terminal at 80 and at 60 columns, in
# UTF-8 and in ASCII, and as the Windows zip's text (by MANUAL_TEXT, the script that makes it).
# What the programs write is taken from the programs themselves: each is run on answers that bring
# out every text it has, plain and with --explain, and each quoted text must stand within one line
# of what it wrote. Each example session a page shows, in every rendering, must show what the
# program writes on its answers, its empty lines included, with nothing on them.
#
#   cmake -DGROFF=... -DMANUAL_TEXT=cmake/manual_text.cmake -DMAN_DIR=build/man -DWORK=folder
#         -DPROGRAMS=path/numconv;path/decbin -P check_man_page_quotes.cmake

cmake_minimum_required(VERSION 3.25)

# The answers that make each program write every text: numconv each base warning, and the refusal
# of the bases -1, 0 and 1; decbin its heading; and, with --explain, the lines of working decbin's
# page quotes.
set(answers_numconv "10 2 10\n16 2 255\n10 16 255\n12 16 255\n10 -1 0 1 2 5\n")
set(answers_decbin "5\n")
set(explained_answers_decbin "0.3\n0.123457\n0.123456\n9007199254740993.5\n")

# The example sessions each page shows: the arguments of the session's command line, then the
# answers typed in it.
set(examples_numconv "--explain|10 2 -5\n7 -2 6\n")
set(examples_decbin "|5.5\n-5 0.75\n" "--explain|-5.625\n")

# Sets `result` to the texts between pairs of double quotes in `text`, each with its line breaks
# (and the indentation after them) turned into one blank, as a reader takes them, in the variables
# quote_1, quote_2, ... of the caller. A quote left open is not counted.
function(quoted_texts result text)
  string(REGEX REPLACE "\r?\n *" " " flowing "${text}")
  set(count 0)
  while(TRUE)
    string(FIND "${flowing}" "\"" opening)
    if(opening EQUAL -1)
      break()
    endif()
    math(EXPR after "${opening} + 1")
    string(SUBSTRING "${flowing}" ${after} -1 flowing)
    string(FIND "${flowing}" "\"" closing)
    if(closing EQUAL -1)
      break()
    endif()
    string(SUBSTRING "${flowing}" 0 ${closing} quote)
    math(EXPR after "${closing} + 1")
    string(SUBSTRING "${flowing}" ${after} -1 flowing)
    math(EXPR count "${count} + 1")
    set(quote_${count} "${quote}" PARENT_SCOPE)
  endwhile()
  set(${result} ${count} PARENT_SCOPE)
endfunction()

# Sets `result` to the example session of `program` with `arguments` in the rendered page `text`
# as the program itself wrote it, or to "(no such example)": the lines between the shell's line
# that starts the program and the shell's next prompt, without their indentation, without the
# answers typed at the prompts (each of which ended its line on the screen before the program
# went on), and with the end of input at the last prompt as the line break the program writes
# there. Blanks at the ends of lines, which a page cannot show, are dropped.
function(example_as_written result text program arguments)
  string(REPLACE "\r" "" text "${text}")
  string(REPLACE "−" "-" text "${text}")
  string(REGEX REPLACE ".*\nEXAMPLES\n" "\n" examples "${text}")
  string(REGEX REPLACE "\n+SEE ALSO\n.*" "\n" examples "${examples}")
  string(REPLACE "\n       " "\n" examples "${examples}")
  if(NOT arguments STREQUAL "")
    set(arguments " ${arguments}")
  endif()
  string(REGEX MATCH "\n[$>] [^ \n]*${program}[^ \n]*${arguments}\n" start "${examples}")
  if(start STREQUAL "")
    set(${result} "(no such example)" PARENT_SCOPE)
    return()
  endif()
  string(FIND "${examples}" "${start}" at)
  string(LENGTH "${start}" length)
  math(EXPR at "${at} + ${length}")
  string(SUBSTRING "${examples}" ${at} -1 example)
  string(REGEX REPLACE "\n[$>]\n.*" "\n" example "${example}")
  string(REGEX REPLACE "(Enter [^:\n]*:  )\\^[DZ]\n$" "\\1\n" example "${example}")
  string(REGEX REPLACE "(Enter [^:\n]*:  )[^\n]+\n" "\\1" example "${example}")
  string(REGEX REPLACE " +\n" "\n" example "${example}")
  set(${result} "${example}" PARENT_SCOPE)
endfunction()

set(failures 0)
file(MAKE_DIRECTORY "${WORK}")
foreach(program_path IN LISTS PROGRAMS)
  get_filename_component(program "${program_path}" NAME_WE)
  set(page "${MAN_DIR}/${program}.1")
  file(WRITE "${WORK}/${program}.answers" "${answers_${program}}")
  execute_process(COMMAND "${program_path}" INPUT_FILE "${WORK}/${program}.answers"
                  OUTPUT_VARIABLE written RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${program} ended with ${status} on its answers")
  endif()
  if(DEFINED explained_answers_${program})
    file(WRITE "${WORK}/${program}.explained" "${explained_answers_${program}}")
    execute_process(COMMAND "${program_path}" --explain INPUT_FILE "${WORK}/${program}.explained"
                    OUTPUT_VARIABLE explained RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "${program} --explain ended with ${status} on its answers")
    endif()
    string(APPEND written "${explained}")
  endif()
  set(example_number 0)
  foreach(example IN LISTS examples_${program})
    math(EXPR example_number "${example_number} + 1")
    string(REGEX REPLACE "\\|.*" "" arguments_${example_number} "${example}")
    string(REGEX REPLACE "^[^|]*\\|" "" answers "${example}")
    file(WRITE "${WORK}/${program}.example" "${answers}")
    execute_process(COMMAND "${program_path}" ${arguments_${example_number}}
                    INPUT_FILE "${WORK}/${program}.example" OUTPUT_VARIABLE example_written)
    string(REGEX REPLACE " +\n" "\n" example_written_${example_number} "${example_written}")
  endforeach()

  # Every quote the page's source opens it closes, and every rendering shows those marks alone.
  file(READ "${page}" source)
  string(REGEX MATCHALL "\\\\\\(dq|\\\\\\[dq\\]" quote_marks "${source}")
  list(LENGTH quote_marks marks)
  math(EXPR left_open "${marks} % 2")
  if(marks EQUAL 0 OR left_open)
    message(FATAL_ERROR "${page} has ${marks} quote marks: none, or one left open")
  endif()

  foreach(rendering IN ITEMS "UTF-8 80" "UTF-8 60" "ASCII 60" Windows)
    if(rendering STREQUAL "Windows")
      set(rendering "the Windows text")
      execute_process(COMMAND "${CMAKE_COMMAND}" "-DGROFF=${GROFF}" "-DPAGE=${page}"
                              "-DTEXT=${WORK}/${program}.txt" -P "${MANUAL_TEXT}"
                      RESULT_VARIABLE status)
      if(NOT status EQUAL 0)
        message(FATAL_ERROR "the Windows text of ${page} could not be made")
      endif()
      file(READ "${WORK}/${program}.txt" text)
    else()
      separate_arguments(device_and_width UNIX_COMMAND "${rendering}")
      list(GET device_and_width 0 encoding)
      list(GET device_and_width 1 width)
      string(REPLACE "-" "" device "${encoding}")
      string(TOLOWER "${device}" device)
      set(rendering "${encoding}, ${width} columns")
      execute_process(COMMAND "${GROFF}" -man -T${device} -rLL=${width}n -P-cbou -ww "${page}"
                      OUTPUT_VARIABLE text ERROR_VARIABLE messages RESULT_VARIABLE status)
      if(NOT status EQUAL 0 OR NOT messages STREQUAL "")
        message(FATAL_ERROR "${page} does not render cleanly (${rendering}):\n${messages}")
      endif()
    endif()

    foreach(number RANGE 1 ${example_number})
      example_as_written(example_shown "${text}" ${program} "${arguments_${number}}")
      if(NOT example_shown STREQUAL example_written_${number})
        string(STRIP "${program} ${arguments_${number}}" command)
        message(NOTICE "${page} (${rendering}) shows its example of `${command}` otherwise than "
                       "${program} writes it:\n${example_shown}\n${program} writes:\n"
                       "${example_written_${number}}")
        math(EXPR failures "${failures} + 1")
      endif()
    endforeach()
    string(REGEX MATCHALL "\"" shown_marks "${text}")
    list(LENGTH shown_marks shown)
    if(NOT shown EQUAL marks)
      message(NOTICE "${page} (${rendering}) shows ${shown} quote marks, its source ${marks}")
      math(EXPR failures "${failures} + 1")
    endif()
    quoted_texts(count "${text}")
    if(count EQUAL 0)
      continue()
    endif()
    foreach(number RANGE 1 ${count})
      string(FIND "${written}" "${quote_${number}}" found)
      if(found EQUAL -1)
        message(NOTICE "${page} (${rendering}) quotes a text that ${program} never writes:\n"
                       "  \"${quote_${number}}\"")
        math(EXPR failures "${failures} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} misquoted or missing texts")
endif()
