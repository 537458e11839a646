#include "numconv/numconv.hpp"
#include "terminal/standard_streams.hpp"

int main(int argc, char** argv) {
  return terminal::runProgram(numconv::kProgram, argc, argv);
}
