# Every program of the project lands in <build>/bin and builds as C++20. In a cross build that
# runs its programs through an emulator (cmake/emulator.cmake), <build>/emulated/<program> runs it.
function(add_console_program name)
  add_executable(${name} ${ARGN})
  target_compile_features(${name} PRIVATE cxx_std_20)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
  if(run_through_emulator)
    file(
      GENERATE
      OUTPUT "${PROJECT_BINARY_DIR}/emulated/${name}"
      CONTENT "#!/bin/sh\nexec '${CMAKE_CROSSCOMPILING_EMULATOR}' '$<TARGET_FILE:${name}>' \"$@\"\n"
      FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
                       WORLD_EXECUTE)
  endif()
endfunction()
