# Checks that a cross build edits lines with libedit only where libedit links for the target,
# whatever the build machine's pkg-config reports. Two targets of the build machine's own kind,
# each reached through a toolchain file as a cross build is (CMAKE_CROSSCOMPILING, an empty
# CMAKE_FIND_ROOT_PATH, the build machine's pkg-config): one whose system has libedit, where the
# compiler is the build machine's own, and one whose system lacks it, where the compiler is the
# build machine's behind a linker that finds no libedit. The first must say "on"; the second
# "off", and its programs must build. Run where the build machine has libedit.
#
#   cmake -DSOURCE_DIR=... -DWORK=folder -DGENERATOR=... -DMAKE_PROGRAM=... -DCXX_COMPILER=...
#         -P check_line_editor_cross_build.cmake

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/target-root")

file(
  WRITE "${WORK}/c++-without-libedit"
  "#!/bin/sh
# The compiler of a target whose system has no libedit: the build machine's, with a linker that
# finds no libedit.
for word in \"$@\"; do
  case $word in
  -ledit | */libedit.so | */libedit.so.* | */libedit.a)
    echo \"ld: cannot find -ledit: No such file or directory\" >&2
    exit 1 ;;
  esac
done
exec \"${CXX_COMPILER}\" \"$@\"
")
file(CHMOD "${WORK}/c++-without-libedit" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

# Whether the programs link is all the build must show: unoptimised, a few files to a unit (as
# many as CMake puts in one), it takes half the time an optimised build takes.
set(quick_build -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O0 -DCMAKE_UNITY_BUILD=ON)

set(faults "")
# Each target: its name, its compiler, and what configure must say of line editing.
foreach(
  target IN
  ITEMS "without-libedit|${WORK}/c++-without-libedit|off"
        "with-libedit|${CXX_COMPILER}|on")
  string(REPLACE "|" ";" target "${target}")
  list(GET target 0 name)
  list(GET target 1 compiler)
  list(GET target 2 line_editing)
  file(
    WRITE "${WORK}/${name}.cmake"
    "set(CMAKE_SYSTEM_NAME ${CMAKE_HOST_SYSTEM_NAME})
set(CMAKE_SYSTEM_PROCESSOR ${CMAKE_HOST_SYSTEM_PROCESSOR})
set(CMAKE_CXX_COMPILER \"${compiler}\")
set(CMAKE_FIND_ROOT_PATH \"${WORK}/target-root\")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
")
  set(build "${WORK}/${name}")
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${build}" -G "${GENERATOR}"
            "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}" "-DCMAKE_TOOLCHAIN_FILE=${WORK}/${name}.cmake"
            ${quick_build}
    OUTPUT_VARIABLE configured ERROR_VARIABLE configured RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    string(APPEND faults "\n  the target ${name} does not configure:\n${configured}")
    continue()
  endif()
  if(NOT configured MATCHES "\n-- Line editing at a terminal: ${line_editing}[ \n]")
    string(APPEND faults "\n  the target ${name} must have line editing ${line_editing}:\n"
                         "${configured}")
    continue()
  endif()
  if(line_editing STREQUAL "off")
    execute_process(COMMAND "${CMAKE_COMMAND}" --build "${build}" --target numconv decbin
                    OUTPUT_VARIABLE built ERROR_VARIABLE built RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      string(APPEND faults "\n  the programs for the target ${name} do not build:\n${built}")
    endif()
  endif()
endforeach()
if(faults)
  message(FATAL_ERROR "line editing in cross builds:${faults}")
endif()
file(REMOVE_RECURSE "${WORK}")
