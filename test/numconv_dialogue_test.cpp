/*
 * Runs numconv's dialogue in-process against stored transcripts: the plain ones as they stand, and
 * the explained ones twice, once with explaining on and once with it off and the working taken out
 * of the expected output.
 */
#include <gtest/gtest.h>

#include "numconv/numconv.hpp"
#include "numconv_transcripts.hpp"
#include "transcript.hpp"

namespace {

class NumconvTranscript : public testing::TestWithParam<testing_support::Transcript> {};

TEST_P(NumconvTranscript, IsWrittenByteForByte) {
  // The banner is checked against its own copy here, the rest by every transcript.
  EXPECT_EQ(numconv::kProgram.banner, numconv_transcripts::kBanner);
  testing_support::expectTranscript(numconv::kProgram, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Dialogue, NumconvTranscript, testing::ValuesIn(numconv_transcripts::all()),
                         testing_support::nameOf);

class NumconvExplainedTranscript : public testing::TestWithParam<testing_support::Transcript> {};

TEST_P(NumconvExplainedTranscript, IsWrittenByteForByte) {
  testing_support::expectTranscript(numconv::kProgram, GetParam(), {.explain = true});
}

// Holds explaining to adding text only: if it changed a prompt, a warning or a result, the two
// runs could not both match one transcript.
TEST_P(NumconvExplainedTranscript, WithoutItsWorkingIsThePlainDialogue) {
  // The parameter is const, so the working is stripped from a copy.
  testing_support::Transcript plain = GetParam();
  plain.output = testing_support::withoutWorking(plain.output);
  testing_support::expectTranscript(numconv::kProgram, plain);
}

INSTANTIATE_TEST_SUITE_P(Explained, NumconvExplainedTranscript,
                         testing::ValuesIn(numconv_transcripts::explained()),
                         testing_support::nameOf);

}  // namespace
