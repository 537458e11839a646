/*
 * Entry points of numconv's WebAssembly module; the host calls offerPracticeKinds() by its
 * unmangled name.
 */
#include <emscripten.h>

#include "numconv/numconv.hpp"
#include "web/page_streams.hpp"

int main(int argc, char** argv) {
  return web::converseOnPage(numconv::kProgram, argc, argv);
}

extern "C" EMSCRIPTEN_KEEPALIVE void offerPracticeKinds() {
  web::offerPracticeKinds(numconv::kProgram);
}
