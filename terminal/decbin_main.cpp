#include "decbin/decbin.hpp"
#include "terminal/standard_streams.hpp"

int main(int argc, char** argv) {
  return terminal::runProgram(decbin::kProgram, argc, argv);
}
