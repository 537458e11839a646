# decbin's reader turns decimal digits into the nearest double with the standard library's
# std::from_chars, which is exact, where the library has one for doubles (libstdc++ since GCC 11):
# the default build needs nothing beyond the standard library. Where it has none (LLVM's libc++ 14,
# Emscripten's), fast_float (Debian: libfast-float-dev) makes the same exact conversion.
# USE_FAST_FLOAT chooses fast_float by hand, so that the reader's tests run on both.
include(CheckCXXSourceCompiles)
function(check_floating_from_chars result)
  set(CMAKE_CXX_STANDARD 20)
  if(USE_LIBCXX)
    set(CMAKE_REQUIRED_FLAGS -stdlib=libc++)
    set(CMAKE_REQUIRED_LINK_OPTIONS -stdlib=libc++)
  endif()
  check_cxx_source_compiles(
    "#include <charconv>
     int main(int count, char** words) {
       double value = 0;
       std::from_chars(words[0], words[0] + count, value);
       return value > 0;
     }"
    ${result})
endfunction()
check_floating_from_chars(HAVE_FLOATING_FROM_CHARS)

if(HAVE_FLOATING_FROM_CHARS)
  set(fast_float_by_default OFF)
else()
  set(fast_float_by_default ON)
endif()
option(USE_FAST_FLOAT "Convert decimals to doubles with fast_float, not the standard library"
       ${fast_float_by_default})

add_library(decimal_conversion INTERFACE)
if(NOT USE_FAST_FLOAT)
  message(STATUS "Decimals converted to doubles by: the standard library (std::from_chars)")
  target_compile_definitions(decimal_conversion INTERFACE DECBIN_READS_WITH_FAST_FLOAT=0)
  return()
endif()

# fast_float is header-only and the same for every target, so the cross builds take it from the
# build machine too, outside the roots their toolchains confine them to, and in the build
# machine's own include folders, which Emscripten's prefixes leave out. Since such a folder would
# bring the build machine's C library along, a cross build sees fast_float's folder alone, through
# a link in the build tree.
find_path(
  FAST_FLOAT_INCLUDE_DIR fast_float/fast_float.h
  PATHS /usr/local/include /usr/include NO_CMAKE_FIND_ROOT_PATH
  DOC "The folder that holds fast_float/fast_float.h (Debian: libfast-float-dev)")
if(NOT FAST_FLOAT_INCLUDE_DIR)
  message(FATAL_ERROR "fast_float is missing, and this standard library has no std::from_chars "
                      "for doubles: sudo apt install libfast-float-dev")
endif()
message(STATUS "Decimals converted to doubles by: fast_float")
target_compile_definitions(decimal_conversion INTERFACE DECBIN_READS_WITH_FAST_FLOAT=1)
if(NOT FAST_FLOAT_INCLUDE_DIR IN_LIST CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES)
  set(fast_float_alone "${PROJECT_BINARY_DIR}/fast_float_include")
  file(MAKE_DIRECTORY "${fast_float_alone}")
  file(CREATE_LINK "${FAST_FLOAT_INCLUDE_DIR}/fast_float" "${fast_float_alone}/fast_float" SYMBOLIC)
  target_include_directories(decimal_conversion SYSTEM INTERFACE "${fast_float_alone}")
endif()
