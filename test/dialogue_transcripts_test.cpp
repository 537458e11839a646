// Both programs' dialogues on every whole transcript, plain and with --explain.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "decbin/decbin.hpp"
#include "decbin_transcripts.hpp"
#include "numconv/numconv.hpp"
#include "numconv_transcripts.hpp"
#include "transcript.hpp"

namespace {

using testing_support::Transcript;

// A transcript of one of the programs, and the banner the program must begin with.
struct ProgramTranscript {
  const console::Program* program;
  std::string banner;
  Transcript transcript;
};

void PrintTo(const ProgramTranscript& row, std::ostream* stream) {
  *stream << row.program->name << ' ' << testing::PrintToString(row.transcript.input);
}

std::string nameOf(const testing::TestParamInfo<ProgramTranscript>& row) {
  return std::string(row.param.program->name) + "_" + row.param.transcript.name;
}

// The transcripts of both programs, each paired with its program.
std::vector<ProgramTranscript> ofBothPrograms(const std::vector<Transcript>& numconvs,
                                              const std::vector<Transcript>& decbins) {
  std::vector<ProgramTranscript> rows;
  rows.reserve(numconvs.size() + decbins.size());
  std::transform(
      numconvs.begin(), numconvs.end(), std::back_inserter(rows), [](const Transcript& transcript) {
        return ProgramTranscript{&numconv::kProgram, numconv_transcripts::kBanner, transcript};
      });
  std::transform(
      decbins.begin(), decbins.end(), std::back_inserter(rows), [](const Transcript& transcript) {
        return ProgramTranscript{&decbin::kProgram, decbin_transcripts::kBanner, transcript};
      });
  return rows;
}

class PlainTranscript : public testing::TestWithParam<ProgramTranscript> {};

TEST_P(PlainTranscript, IsWrittenByteForByte) {
  const ProgramTranscript& row = GetParam();
  testing_support::expectTranscript(*row.program, row.banner, row.transcript);
}

INSTANTIATE_TEST_SUITE_P(Dialogue, PlainTranscript,
                         testing::ValuesIn(ofBothPrograms(numconv_transcripts::all(),
                                                          decbin_transcripts::all())),
                         nameOf);

class ExplainedTranscript : public testing::TestWithParam<ProgramTranscript> {};

TEST_P(ExplainedTranscript, IsWrittenByteForByte) {
  const ProgramTranscript& row = GetParam();
  testing_support::expectTranscript(*row.program, row.banner, row.transcript, {.explain = true});
}

TEST_P(ExplainedTranscript, WithoutItsWorkingIsThePlainDialogue) {
  const ProgramTranscript& row = GetParam();
  Transcript plain = row.transcript;
  plain.output = testing_support::withoutWorking(plain.output);
  testing_support::expectTranscript(*row.program, row.banner, plain);
}

INSTANTIATE_TEST_SUITE_P(Explained, ExplainedTranscript,
                         testing::ValuesIn(ofBothPrograms(numconv_transcripts::explained(),
                                                          decbin_transcripts::explained())),
                         nameOf);

}  // namespace
