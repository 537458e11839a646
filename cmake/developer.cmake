# Everyday developer commands, each one target:
#   format-check  every C++ file formatted as .clang-format says
#   format-fix    format them so
#   spell-check   codespell over the pages, the scripts and the code (.codespellrc lists the
#                 programs' fixed texts it must leave alone)
#   analyse       clang-tidy and cppcheck, as .ci/analyse runs them (a dev build is needed)
#   coverage      line and branch coverage of the programs' code, after the tests ran in a
#                 coverage build
#   page-lint     eslint over the page's script, its tests and the node helpers in web/
#   page-format-check, page-format-fix
#                 the same files, and the stylesheet, formatted as prettier says
# Each target is there even where its tools are not: it then names them and the Debian packages
# (or, for the page's, the npm command) that bring them, and fails.
file(GLOB_RECURSE cxx_sources CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}"
     "${PROJECT_SOURCE_DIR}/console/*.[ch]pp" "${PROJECT_SOURCE_DIR}/terminal/*.[ch]pp"
     "${PROJECT_SOURCE_DIR}/numconv/*.[ch]pp" "${PROJECT_SOURCE_DIR}/decbin/*.[ch]pp"
     "${PROJECT_SOURCE_DIR}/practice/*.[ch]pp" "${PROJECT_SOURCE_DIR}/test/*.[ch]pp" "${PROJECT_SOURCE_DIR}/fuzz/*.[ch]pp"
     "${PROJECT_SOURCE_DIR}/bench/*.[ch]pp" "${PROJECT_SOURCE_DIR}/web/*.[ch]pp")

# Defines TARGET as a command that names the tools it lacks and how to install them, and fails:
#   missing_tools_target(analyse clang-tidy cppcheck)
#   -> "analyse needs clang-tidy and cppcheck: test/install-prerequisites ci installs them"
function(missing_tools_target target)
  list(JOIN ARGN " and " tools)
  add_custom_target(
    ${target}
    COMMAND "${CMAKE_COMMAND}" -E echo
            "${target} needs ${tools}: test/install-prerequisites ci installs them"
    COMMAND "${CMAKE_COMMAND}" -E false VERBATIM)
endfunction()

find_program(CLANG_FORMAT clang-format)
if(NOT CLANG_FORMAT)
  missing_tools_target(format-check clang-format)
  missing_tools_target(format-fix clang-format)
else()
  add_custom_target(format-check
                    COMMAND "${CLANG_FORMAT}" --dry-run --Werror ${cxx_sources}
                    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}" VERBATIM)
  add_custom_target(format-fix COMMAND "${CLANG_FORMAT}" -i ${cxx_sources}
                    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}" VERBATIM)
endif()

find_program(CODESPELL codespell)
if(NOT CODESPELL)
  missing_tools_target(spell-check codespell)
else()
  add_custom_target(
    spell-check
    COMMAND "${CODESPELL}" README.md HACKING.md docs man packaging cmake .ci bench CMakeLists.txt
            CMakePresets.json web/site web/test web/CMakeLists.txt web/package.json web/embed_wasm.js
            web/embedded_wasm.js web/run_in_node.js web/measure_page_load.mjs web/eslint.config.mjs
            web/service_worker.js web/write_service_worker.mjs web/make_icons.mjs
            ${cxx_sources}
    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}" VERBATIM)
endif()

# .ci/analyse runs clang-tidy through run-clang-tidy, which comes with it, and cppcheck.
find_program(RUN_CLANG_TIDY run-clang-tidy)
find_program(CPPCHECK cppcheck)
set(analysis_tools_missing)
if(NOT RUN_CLANG_TIDY)
  list(APPEND analysis_tools_missing clang-tidy)
endif()
if(NOT CPPCHECK)
  list(APPEND analysis_tools_missing cppcheck)
endif()
if(analysis_tools_missing)
  missing_tools_target(analyse ${analysis_tools_missing})
else()
  add_custom_target(analyse COMMAND bash "${PROJECT_SOURCE_DIR}/.ci/analyse"
                    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}" VERBATIM)
endif()

find_program(GCOVR gcovr)
if(NOT GCOVR)
  missing_tools_target(coverage gcovr)
else()
  # Every line of console/, terminal/, numconv/, practice/ and decbin/ that no test reached is listed by
  # number. Branches the compiler adds for exceptions and for code it proved unreachable are left
  # out, and so is the test that builds a source file a second time in another form.
  add_custom_target(
    coverage
    COMMAND
      "${GCOVR}" --root "${PROJECT_SOURCE_DIR}" --object-directory "${PROJECT_BINARY_DIR}"
      --filter "${PROJECT_SOURCE_DIR}/console/" --filter "${PROJECT_SOURCE_DIR}/terminal/"
      --filter "${PROJECT_SOURCE_DIR}/numconv/" --filter "${PROJECT_SOURCE_DIR}/decbin/"
      --filter "${PROJECT_SOURCE_DIR}/practice/"
      --exclude-throw-branches --exclude-unreachable-branches
      --exclude-directories ".*narrow_long_double_tests.dir.*" --print-summary --sort-percentage
    WORKING_DIRECTORY "${PROJECT_BINARY_DIR}" VERBATIM)
endif()

# The page's tools come from npm, pinned in web/package-lock.json, as the browser tests' do: each
# target runs web/node_modules/.bin/TOOL, or says to install them there and fails.
set(page_sources site/page test embed_wasm.js embedded_wasm.js run_in_node.js measure_page_load.mjs
                 service_worker.js write_service_worker.mjs make_icons.mjs eslint.config.mjs)
function(page_tool_target target tool)
  add_custom_target(
    ${target}
    COMMAND sh -c "test -x node_modules/.bin/${tool} || { echo '${target} needs ${tool}: cd web && npm ci'; exit 1; }"
    COMMAND node_modules/.bin/${tool} ${ARGN}
    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}/web" VERBATIM)
endfunction()
page_tool_target(page-lint eslint --max-warnings=0 .)
page_tool_target(page-format-check prettier --check ${page_sources} site/style.css)
page_tool_target(page-format-fix prettier --write ${page_sources} site/style.css)
