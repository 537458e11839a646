#include "console/conversation.hpp"
#include "decbin/decbin.hpp"

int main() {
  return console::converseOnStandardStreams(decbin::kProgram);
}
