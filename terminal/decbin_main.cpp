/*
 * Hands decbin::kProgram and the arguments to terminal::runProgram, whose result becomes the exit
 * status.
 */
#include "decbin/decbin.hpp"
#include "terminal/run_program.hpp"

int main(int argc, char** argv) {
  return terminal::runProgram(decbin::kProgram, argc, argv);
}
