# The usual hardening of release builds, as Debian builds its packages: position-independent
# executables, stack protection, fortified C library calls and read-only relocations bound at
# start. Every target that links `console` carries it. The WebAssembly build has none
# of these: its code and its return addresses lie outside the memory a program can write.
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_library(hardening INTERFACE)
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang" AND NOT WIN32 AND NOT EMSCRIPTEN)
  # Level 3 checks sizes known only at run time too; the compiler needs
  # __builtin_dynamic_object_size for it (GCC 12, clang 9), and the C library quietly takes 3 as
  # 2 without it. Some compilers define a level of their own (Ubuntu's GCC): it is undefined first.
  include(CheckCXXSourceCompiles)
  check_cxx_source_compiles(
    "#if !defined(__has_builtin) || !__has_builtin(__builtin_dynamic_object_size)
     #error no dynamic object size
     #endif
     int main() {}"
    HAVE_DYNAMIC_OBJECT_SIZE)
  set(fortify_level 2)
  if(HAVE_DYNAMIC_OBJECT_SIZE)
    set(fortify_level 3)
  endif()
  set(release_build "$<CONFIG:Release,RelWithDebInfo>")
  target_compile_options(
    hardening INTERFACE
    "$<${release_build}:-fstack-protector-strong;-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=${fortify_level}>")
  target_link_options(hardening INTERFACE "$<${release_build}:LINKER:-z,relro,-z,now>")
endif()
