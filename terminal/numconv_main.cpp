/*
 * Runs numconv's program on the process's arguments and returns its exit status.
 */
#include "numconv/numconv.hpp"
#include "terminal/run_program.hpp"

int main(int argc, char** argv) {
  return terminal::runProgram(numconv::kProgram, argc, argv);
}
