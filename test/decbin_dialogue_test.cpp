/*
 * Plays recorded dialogues against decbin's program description and compares what is written.
 * Plain transcripts run as recorded. Explained ones run twice: once with the working shown, then
 * without it against the same output with the working removed.
 */
#include <gtest/gtest.h>

#include "decbin/decbin.hpp"
#include "decbin_transcripts.hpp"
#include "transcript.hpp"

namespace {

class DecbinTranscript : public testing::TestWithParam<testing_support::Transcript> {};

TEST_P(DecbinTranscript, IsWrittenByteForByte) {
  // The banner is checked against its own copy here, the rest by every transcript.
  EXPECT_EQ(decbin::kProgram.banner, decbin_transcripts::kBanner);
  testing_support::expectTranscript(decbin::kProgram, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Dialogue, DecbinTranscript, testing::ValuesIn(decbin_transcripts::all()),
                         testing_support::nameOf);

class DecbinExplainedTranscript : public testing::TestWithParam<testing_support::Transcript> {};

TEST_P(DecbinExplainedTranscript, IsWrittenByteForByte) {
  testing_support::expectTranscript(decbin::kProgram, GetParam(), {.explain = true});
}

// Only the expected output is changed and the input stays, so showing the working may add lines
// but must not alter the rest of the dialogue.
TEST_P(DecbinExplainedTranscript, WithoutItsWorkingIsThePlainDialogue) {
  testing_support::Transcript plain = GetParam();
  plain.output = testing_support::withoutWorking(plain.output);
  testing_support::expectTranscript(decbin::kProgram, plain);
}

INSTANTIATE_TEST_SUITE_P(Explained, DecbinExplainedTranscript,
                         testing::ValuesIn(decbin_transcripts::explained()),
                         testing_support::nameOf);

}  // namespace
