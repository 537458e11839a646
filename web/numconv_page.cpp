#include "numconv/numconv.hpp"
#include "web/page_streams.hpp"

int main() {
  return web::converseOnPage(numconv::kProgram);
}
