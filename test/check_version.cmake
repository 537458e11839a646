# Checks that everything that states the version states VERSION, the one in project(): the
# programs' --version (PROGRAMS), the headers of the manual pages as the build wrote them from
# man/*.1 (PAGES), and the latest entry of the Debian changelog (CHANGELOG), the one place besides
# project() that writes it. The programs are built with VERSION itself, so their --version is held
# to the changelog's instead. The file and folder names of a release are checked by
# packaging/check-release.
set(disagreements "")

# The latest entry's first line; read whole, as file(STRINGS) would split it at its semicolon.
file(READ "${CHANGELOG}" changelog)
string(REGEX MATCH "^[^\n]*" latest "${changelog}")
string(FIND "${latest}" "numconv-tools (${VERSION}) " found)
if(NOT found EQUAL 0)
  string(APPEND disagreements "\n  the Debian changelog's latest entry is: ${latest}")
endif()
if(NOT latest MATCHES "^numconv-tools \\(([0-9]+\\.[0-9]+\\.[0-9]+)\\) ")
  message(FATAL_ERROR "No version in the Debian changelog's latest entry: ${latest}")
endif()
set(released "${CMAKE_MATCH_1}")

foreach(program IN LISTS PROGRAMS)
  get_filename_component(name "${program}" NAME_WE)
  execute_process(COMMAND "${program}" --version INPUT_FILE /dev/null OUTPUT_VARIABLE text
                  RESULT_VARIABLE status)
  string(REGEX MATCH "^[^\n]*" first_line "${text}")
  if(NOT status EQUAL 0 OR NOT first_line STREQUAL "${name} (numconv-tools) ${released}")
    string(APPEND disagreements "\n  ${name} --version says: ${first_line}")
  endif()
endforeach()

foreach(page IN LISTS PAGES)
  file(STRINGS "${page}" header REGEX "^\\.TH ")
  string(FIND "${header}" "\"numconv-tools ${VERSION}\"" found)
  if(found EQUAL -1)
    string(APPEND disagreements "\n  ${page} has the header: ${header}")
  endif()
endforeach()

if(disagreements)
  message(FATAL_ERROR "Not version ${VERSION}, the one in project():${disagreements}")
endif()
