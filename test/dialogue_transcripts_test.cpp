// Both programs' dialogues on every whole transcript, plain and with --explain.
#include <gtest/gtest.h>

#include "decbin/decbin.hpp"
#include "numconv/numconv.hpp"
#include "program_transcripts.hpp"
#include "transcript.hpp"

namespace {

using program_transcripts::ProgramTranscript;
using testing_support::Transcript;

// Any row whose program is not "numconv" runs as decbin, so a misspelt name would not be noticed
// here.
const console::Program& programOf(const ProgramTranscript& row) {
  return row.program == "numconv" ? numconv::kProgram : decbin::kProgram;
}

class WholeTranscript : public testing::TestWithParam<ProgramTranscript> {};

TEST_P(WholeTranscript, IsWrittenByteForByte) {
  const ProgramTranscript& row = GetParam();
  testing_support::expectTranscript(programOf(row), row.banner, row.transcript,
                                    {.explain = row.explained});
}

INSTANTIATE_TEST_SUITE_P(Dialogue, WholeTranscript, testing::ValuesIn(program_transcripts::all()),
                         program_transcripts::nameOf);

// A fixture of its own lets this check be instantiated with the explained rows alone.
class ExplainedTranscript : public testing::TestWithParam<ProgramTranscript> {};

// Takes the working out of the expected output, then runs the same answers with default options.
// It passes only if the explanation adds to the plain dialogue and changes nothing else in it.
TEST_P(ExplainedTranscript, WithoutItsWorkingIsThePlainDialogue) {
  const ProgramTranscript& row = GetParam();
  // A copy, because the row is const and the other suite's expectations must keep the working.
  Transcript plain = row.transcript;
  plain.output = testing_support::withoutWorking(plain.output);
  testing_support::expectTranscript(programOf(row), row.banner, plain);
}

INSTANTIATE_TEST_SUITE_P(Dialogue, ExplainedTranscript,
                         testing::ValuesIn(program_transcripts::explained()),
                         program_transcripts::nameOf);

}  // namespace
