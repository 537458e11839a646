// terminal::runProgram() in-process, on the process's own standard input and output, which the test
// points at files for the time of a call.
#include "terminal/run_program.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "numconv/numconv.hpp"
#include "numconv_transcripts.hpp"
#include "temporary_folder.hpp"

namespace {

using namespace numconv_transcripts;

// Standard input read from a file holding `answers`, standard output written to a file, until
// the end of the scope.
class RedirectedStandardStreams {
 public:
  explicit RedirectedStandardStreams(const std::string& answers) {
    std::ofstream(inputPath_) << answers;
    savedInput_ = dup(STDIN_FILENO);
    savedOutput_ = dup(STDOUT_FILENO);
    redirect(open(inputPath_.c_str(), O_RDONLY), STDIN_FILENO);
    redirect(open(outputPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDOUT_FILENO);
  }
  RedirectedStandardStreams(const RedirectedStandardStreams&) = delete;
  RedirectedStandardStreams& operator=(const RedirectedStandardStreams&) = delete;
  ~RedirectedStandardStreams() {
    redirect(savedInput_, STDIN_FILENO);
    redirect(savedOutput_, STDOUT_FILENO);
  }

  [[nodiscard]] std::string output() const {
    std::ostringstream written;
    written << std::ifstream(outputPath_).rdbuf();
    return written.str();
  }

 private:
  static void redirect(int from, int to) {
    ASSERT_GE(from, 0);
    ASSERT_GE(dup2(from, to), 0);
    close(from);
  }

  testing_support::TemporaryFolder folder_;
  std::string inputPath_ = folder_ / "input";
  std::string outputPath_ = folder_ / "output";
  int savedInput_ = -1;
  int savedOutput_ = -1;
};

TEST(RunProgram, StartedWithoutAnyArgumentHoldsTheDialogue) {
  // A program may be started with no argument at all, not even its name. What lies beyond the
  // empty list is not an argument and must not be read.
  const char* const arguments[] = {nullptr, "--version", nullptr};
  int status = -1;
  std::string output;
  {
    const RedirectedStandardStreams streams("10 2 5\n");
    status = terminal::runProgram(numconv::kProgram, 0, arguments);
    output = streams.output();
  }
  EXPECT_EQ(status, 0);
  EXPECT_EQ(output, kBanner + kAsked + "101\n" + kEndAtNextCycle);
}

}  // namespace
