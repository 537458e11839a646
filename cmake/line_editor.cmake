# At a terminal, answers are read through libedit when it is there for the target: LIBEDIT_FOUND
# says whether it is, for the code and its tests. A Windows console edits lines itself.
option(USE_LIBEDIT "Read answers at a terminal through libedit, when it is found" ON)

# pkg_check_modules() keeps LIBEDIT_FOUND in the cache, where a run with USE_LIBEDIT off would take
# an earlier run's answer: this scope's value hides it, and pkg_check_modules() looks afresh.
set(LIBEDIT_FOUND FALSE)
if(USE_LIBEDIT AND NOT WIN32)
  find_package(PkgConfig QUIET)
  if(PkgConfig_FOUND)
    pkg_check_modules(LIBEDIT QUIET IMPORTED_TARGET libedit)
  endif()
endif()
if(NOT LIBEDIT_FOUND)
  message(STATUS "Line editing at a terminal: off")
  return()
endif()

# pkg-config speaks of the machine it runs on unless it is pointed at the target's libraries
# (PKG_CONFIG_LIBDIR, or the target's own pkg-config as PKG_CONFIG_EXECUTABLE): a cross build would
# take the build machine's libedit, and its link would fail. So libedit counts only where a program
# links with it through the target's compiler. It is checked on every run, as pkg-config is asked on
# every run: its answer changes once it is pointed at the target's libedit.
include(CheckCXXSourceCompiles)
function(check_libedit_links result)
  set(CMAKE_TRY_COMPILE_TARGET_TYPE EXECUTABLE)
  set(CMAKE_REQUIRED_LIBRARIES PkgConfig::LIBEDIT)
  set(CMAKE_REQUIRED_QUIET ON)
  check_cxx_source_compiles(
    "#include <histedit.h>
     #include <cstdio>
     int main(int, char** words) { el_end(el_init(words[0], stdin, stdout, stderr)); }"
    ${result})
endfunction()
unset(LIBEDIT_LINKS_FOR_TARGET CACHE)
check_libedit_links(LIBEDIT_LINKS_FOR_TARGET)
if(NOT LIBEDIT_LINKS_FOR_TARGET)
  set(LIBEDIT_FOUND FALSE)
  message(STATUS "Line editing at a terminal: off (the libedit ${LIBEDIT_VERSION} that pkg-config "
                 "reports does not link for this target; PKG_CONFIG_LIBDIR points it at the target's)")
  return()
endif()
message(STATUS "Line editing at a terminal: on (libedit ${LIBEDIT_VERSION})")
