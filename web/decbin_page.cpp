/*
 * Entry points of decbin's WebAssembly module; the host calls offerPracticeKinds() by its
 * unmangled name.
 */
#include <emscripten.h>

#include "decbin/decbin.hpp"
#include "web/page_streams.hpp"

int main(int argc, char** argv) {
  return web::converseOnPage(decbin::kProgram, argc, argv);
}

extern "C" EMSCRIPTEN_KEEPALIVE void offerPracticeKinds() {
  web::offerPracticeKinds(decbin::kProgram);
}
