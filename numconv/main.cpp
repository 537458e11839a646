#include "console/conversation.hpp"
#include "numconv/numconv.hpp"

int main() {
  return console::converseOnStandardStreams(numconv::kProgram);
}
