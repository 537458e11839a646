/*
 * Hands the command line to the console runner, whose result becomes the exit status.
 */
#include "console/command_line.hpp"
#include "decbin/decbin.hpp"

int main(int argc, char** argv) {
  return console::runProgram(decbin::kProgram, argc, argv);
}
