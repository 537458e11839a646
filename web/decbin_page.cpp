#include "decbin/decbin.hpp"
#include "web/page_streams.hpp"

int main() {
  return web::converseOnPage(decbin::kProgram);
}
