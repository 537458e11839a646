# Checks that every developer target is there on a machine without its tools, and that it names
# the package to install and fails. The project is configured in a scratch folder (BINARY_DIR)
# with the generator, make program and compiler of the build that runs this (GENERATOR,
# MAKE_PROGRAM, CXX_COMPILER); each tool's find_program() result is set to an empty path, which
# find_program() keeps and which counts as not found.
file(REMOVE_RECURSE "${BINARY_DIR}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${BINARY_DIR}" -G "${GENERATOR}"
          "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}" "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}"
          -DCLANG_FORMAT= -DCODESPELL= -DRUN_CLANG_TIDY= -DCPPCHECK= -DGCOVR=
  OUTPUT_VARIABLE configured ERROR_VARIABLE configured RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the project does not configure without the developer tools:\n${configured}")
endif()

set(faults "")
foreach(
  advice IN
  ITEMS "format-check needs clang-format: test/install-prerequisites ci installs them"
        "format-fix needs clang-format: test/install-prerequisites ci installs them"
        "spell-check needs codespell: test/install-prerequisites ci installs them"
        "analyse needs clang-tidy and cppcheck: test/install-prerequisites ci installs them"
        "coverage needs gcovr: test/install-prerequisites ci installs them")
  string(REGEX MATCH "^[^ ]+" target "${advice}")
  execute_process(COMMAND "${CMAKE_COMMAND}" --build "${BINARY_DIR}" --target ${target}
                  OUTPUT_VARIABLE said ERROR_VARIABLE said RESULT_VARIABLE status)
  # On a line of its own: the build tool also shows the command, with the text in quotes.
  string(FIND "${said}" "\n${advice}\n" found)
  if(status EQUAL 0 OR found EQUAL -1)
    string(APPEND faults "\n  ${target} (status ${status}) said:\n${said}")
  endif()
endforeach()
file(REMOVE_RECURSE "${BINARY_DIR}")
if(faults)
  message(FATAL_ERROR "developer targets without their tools, expected to fail with advice:${faults}")
endif()
