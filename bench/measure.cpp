// Runs a command once with standard input and output on files and prints its CPU time (user and
// system, in seconds, to the microsecond) and its peak resident memory (KiB). The command is
// started with posix_spawn, so that the peak is the command's own and not a copy of this one's.
//
//   measure INPUT OUTPUT COMMAND [ARG ...]
//
// Exits with 1 when the command cannot be run or ends with any status but 0.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fputs("usage: measure INPUT OUTPUT COMMAND [ARG ...]\n", stderr);
    return 1;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, argv[1], O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, argv[2], O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t child = 0;
  if (posix_spawnp(&child, argv[3], &actions, nullptr, argv + 3, environ) != 0) {
    std::fprintf(stderr, "measure: cannot run %s\n", argv[3]);
    return 1;
  }
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "measure: %s failed\n", argv[3]);
    return 1;
  }
  const auto microseconds = [](timeval time) { return time.tv_sec * 1000000L + time.tv_usec; };
  const long cpu = microseconds(usage.ru_utime) + microseconds(usage.ru_stime);
  std::printf("%ld.%06ld %ld\n", cpu / 1000000, cpu % 1000000, usage.ru_maxrss);
  return 0;
}
