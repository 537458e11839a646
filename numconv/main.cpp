/*
 * Runs numconv's program on the command line and returns its status.
 */
#include "console/command_line.hpp"
#include "numconv/numconv.hpp"

int main(int argc, char** argv) {
  return console::runProgram(numconv::kProgram, argc, argv);
}
