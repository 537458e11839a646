# A cross build whose toolchain names an emulator (CMAKE_CROSSCOMPILING_EMULATOR, such as qemu-user
# for another CPU) runs the target's programs on the build machine through <build>/emulator, which
# takes the emulator's place for CTest and the tests' discovery, and each console program through
# <build>/emulated/<program>: a path that the program tests start, exec or type into a shell as
# they do a native program's. Elsewhere the programs run as they are.
#
#   program_to_run(numconv numconv_run)   # numconv_run: the path that runs numconv here
function(program_to_run target result)
  if(run_through_emulator)
    set(${result} "${PROJECT_BINARY_DIR}/emulated/${target}" PARENT_SCOPE)
  else()
    set(${result} "$<TARGET_FILE:${target}>" PARENT_SCOPE)
  endif()
endfunction()

set(run_through_emulator FALSE)
if(NOT CMAKE_CROSSCOMPILING OR NOT CMAKE_CROSSCOMPILING_EMULATOR)
  return()
endif()
set(run_through_emulator TRUE)

# A Linux target's C library reads locale files in the target's byte order, and a big-endian one
# (s390x) cannot read the build machine's: C.UTF-8 is made for it in this build (localedef, package
# locales), after any folders LOCPATH names. Other targets (WebAssembly under node) read none.
set(target_locales "${PROJECT_BINARY_DIR}/locales")
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  string(TOLOWER "${CMAKE_CXX_BYTE_ORDER}" byte_order)
  string(REPLACE "_" "-" byte_order "${byte_order}")
  file(MAKE_DIRECTORY "${target_locales}")
  execute_process(COMMAND localedef --${byte_order} -i C -f UTF-8 "${target_locales}/C.UTF-8"
                  RESULT_VARIABLE status ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(WARNING "localedef could not make C.UTF-8 for the target (${errors}): the tests in "
                    "C.UTF-8 will fail there (sudo apt install locales)")
  endif()
endif()

set(emulator_words "")
foreach(word IN LISTS CMAKE_CROSSCOMPILING_EMULATOR)
  string(APPEND emulator_words " '${word}'")
endforeach()
file(
  WRITE "${PROJECT_BINARY_DIR}/emulator"
  "#!/bin/sh
# Runs a program built for ${CMAKE_SYSTEM_PROCESSOR}: emulator PROGRAM [ARGUMENT...]
export LOCPATH=\"\${LOCPATH:+\$LOCPATH:}${target_locales}\"
exec${emulator_words} \"$@\"
")
file(CHMOD "${PROJECT_BINARY_DIR}/emulator" FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
     GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR "${PROJECT_BINARY_DIR}/emulator")
