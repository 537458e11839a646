# The usual hardening of release builds, as Debian builds its packages: position-independent
# executables, stack protection, fortified C library calls and read-only relocations bound at
# start. Every target that links `console` carries it. The WebAssembly build has none
# of these: its code and its return addresses lie outside the memory a program can write.
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_library(hardening INTERFACE)
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang" AND NOT WIN32 AND NOT EMSCRIPTEN)
  set(release_build "$<CONFIG:Release,RelWithDebInfo>")
  target_compile_options(hardening INTERFACE "$<${release_build}:-fstack-protector-strong>")
  target_compile_definitions(hardening INTERFACE "$<${release_build}:_FORTIFY_SOURCE=2>")
  target_link_options(hardening INTERFACE "$<${release_build}:LINKER:-z,relro,-z,now>")
endif()
