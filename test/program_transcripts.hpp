#pragma once

// Both programs' whole conversations in one table: each transcript beside the program that writes
// it, the banner that program begins with, and whether it runs with --explain.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "decbin_transcripts.hpp"
#include "numconv_transcripts.hpp"
#include "transcript.hpp"

namespace program_transcripts {

using testing_support::Transcript;

struct ProgramTranscript {
  std::string program;  // numconv or decbin
  std::string banner;
  Transcript transcript;
  bool explained = false;
};

inline void PrintTo(const ProgramTranscript& row, std::ostream* stream) {
  *stream << row.program << (row.explained ? " --explain " : " ")
          << testing::PrintToString(row.transcript.input);
}

inline std::string nameOf(const testing::TestParamInfo<ProgramTranscript>& row) {
  return row.param.program + (row.param.explained ? "_Explained_" : "_") +
         row.param.transcript.name;
}

inline std::vector<ProgramTranscript> ofBothPrograms(const std::vector<Transcript>& numconvs,
                                                     const std::vector<Transcript>& decbins,
                                                     bool explained) {
  std::vector<ProgramTranscript> rows;
  rows.reserve(numconvs.size() + decbins.size());
  std::transform(
      numconvs.begin(), numconvs.end(), std::back_inserter(rows),
      [explained](const Transcript& transcript) {
        return ProgramTranscript{"numconv", numconv_transcripts::kBanner, transcript, explained};
      });
  std::transform(
      decbins.begin(), decbins.end(), std::back_inserter(rows),
      [explained](const Transcript& transcript) {
        return ProgramTranscript{"decbin", decbin_transcripts::kBanner, transcript, explained};
      });
  return rows;
}

// The transcripts of the dialogue with --explain.
inline std::vector<ProgramTranscript> explained() {
  return ofBothPrograms(numconv_transcripts::explained(), decbin_transcripts::explained(), true);
}

// Every transcript: those of the plain dialogue, then those with --explain.
inline std::vector<ProgramTranscript> all() {
  std::vector<ProgramTranscript> rows =
      ofBothPrograms(numconv_transcripts::all(), decbin_transcripts::all(), false);
  const std::vector<ProgramTranscript> explainedRows = explained();
  rows.insert(rows.end(), explainedRows.begin(), explainedRows.end());
  return rows;
}

}  // namespace program_transcripts
