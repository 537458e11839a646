# fast_float (Debian: libfast-float-dev), the exact decimal-to-double conversion behind decbin's
# reader, as the target `fast_float`. It is header-only and the same for every target, so the
# cross builds take it from the build machine too, outside the roots their toolchains confine
# them to, and in the build machine's own include folders, which Emscripten's prefixes leave out.
# Since such a folder would bring the build machine's C library along, a cross build sees
# fast_float's folder alone, through a link in the build tree.
find_path(
  FAST_FLOAT_INCLUDE_DIR fast_float/fast_float.h
  PATHS /usr/local/include /usr/include NO_CMAKE_FIND_ROOT_PATH
  DOC "The folder that holds fast_float/fast_float.h (Debian: libfast-float-dev)")
if(NOT FAST_FLOAT_INCLUDE_DIR)
  message(FATAL_ERROR "fast_float is missing: sudo apt install libfast-float-dev")
endif()

add_library(fast_float INTERFACE)
if(NOT FAST_FLOAT_INCLUDE_DIR IN_LIST CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES)
  set(fast_float_alone "${PROJECT_BINARY_DIR}/fast_float_include")
  file(MAKE_DIRECTORY "${fast_float_alone}")
  file(CREATE_LINK "${FAST_FLOAT_INCLUDE_DIR}/fast_float" "${fast_float_alone}/fast_float" SYMBOLIC)
  target_include_directories(fast_float SYSTEM INTERFACE "${fast_float_alone}")
endif()
