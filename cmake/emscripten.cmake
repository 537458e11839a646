# Builds the programs as WebAssembly for a web page with Emscripten, wherever it is installed: its
# CMake platform file lies beside the em++ found on the PATH, behind any symbolic link (Debian's
# emscripten links /usr/bin/em++ into /usr/share/emscripten; emsdk puts its own folder on the PATH).
find_program(EMSCRIPTEN_CXX em++)
if(NOT EMSCRIPTEN_CXX)
  message(FATAL_ERROR "The web build needs Emscripten's em++ on the PATH: sudo apt install emscripten")
endif()
get_filename_component(emscripten_cxx_file "${EMSCRIPTEN_CXX}" REALPATH)
get_filename_component(emscripten_root "${emscripten_cxx_file}" DIRECTORY)
set(emscripten_platform "${emscripten_root}/cmake/Modules/Platform/Emscripten.cmake")
if(NOT EXISTS "${emscripten_platform}")
  message(FATAL_ERROR "${EMSCRIPTEN_CXX} is not in an Emscripten folder: no ${emscripten_platform}")
endif()
include("${emscripten_platform}")

# Emscripten's optimizer runs JavaScript tools that need the node modules Debian installs.
set(CMAKE_CXX_LINKER_LAUNCHER "${CMAKE_COMMAND};-E;env;NODE_PATH=/usr/share/nodejs")
