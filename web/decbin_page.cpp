#include <emscripten.h>

#include "decbin/decbin.hpp"
#include "web/page_streams.hpp"

int main(int argc, char** argv) {
  return web::converseOnPage(decbin::kProgram, argc, argv);
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* practiceKinds() {
  return web::practiceKindsOf(decbin::kProgram);
}
