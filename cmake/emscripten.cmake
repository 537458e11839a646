# Builds the programs as WebAssembly for a web page with Emscripten (Debian: emscripten).
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# Emscripten's optimizer runs JavaScript tools that need the node modules Debian installs.
set(CMAKE_CXX_LINKER_LAUNCHER "${CMAKE_COMMAND};-E;env;NODE_PATH=/usr/share/nodejs")
