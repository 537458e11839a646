// How the conversation meets its streams: when output is flushed, how often the input is asked
// for more once it has ended, and how failing input or output stops it. Driven through numconv's
// dialogue.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <ios>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <system_error>
#include <vector>

#include "console/conversation.hpp"
#include "failing_input.hpp"
#include "numconv/numconv.hpp"
#include "numconv_transcripts.hpp"

namespace {

using numconv_transcripts::kBanner;
using numconv_transcripts::kFirstBase;
using numconv_transcripts::kNumber;
using numconv_transcripts::kSecondBase;

// An output that remembers what had been flushed, how often it was flushed, and the length of
// each piece it was handed.
class FlushRecordingOutput : public std::stringbuf {
 public:
  [[nodiscard]] const std::string& flushed() const { return flushed_; }
  [[nodiscard]] int flushes() const { return flushes_; }
  [[nodiscard]] const std::vector<std::streamsize>& pieces() const { return pieces_; }

 protected:
  int sync() override {
    flushed_ = str();
    ++flushes_;
    return 0;
  }
  std::streamsize xsputn(const char* text, std::streamsize count) override {
    pieces_.push_back(count);
    return std::stringbuf::xsputn(text, count);
  }

 private:
  std::string flushed_;
  int flushes_ = 0;
  std::vector<std::streamsize> pieces_;
};

// Input that arrives in pieces, like lines typed at a terminal: nothing is there until the
// program asks for more. Each time it asks, what the user could see by then is noted.
class TypedInput : public std::streambuf {
 public:
  TypedInput(std::vector<std::string> pieces, const FlushRecordingOutput& screen)
      : pieces_(std::move(pieces)), screen_(screen) {}

  // What had been flushed each time the program waited for input.
  [[nodiscard]] const std::vector<std::string>& seenWhileWaiting() const {
    return seenWhileWaiting_;
  }
  [[nodiscard]] int requestsAfterTheEnd() const { return requestsAfterTheEnd_; }

 protected:
  int_type underflow() override {
    seenWhileWaiting_.push_back(screen_.flushed());
    if (next_ == pieces_.size()) {
      ++requestsAfterTheEnd_;
      return traits_type::eof();
    }
    std::string& piece = pieces_[next_++];
    setg(piece.data(), piece.data(), piece.data() + piece.size());
    return traits_type::to_int_type(piece.front());
  }

 private:
  std::vector<std::string> pieces_;
  std::size_t next_ = 0;
  const FlushRecordingOutput& screen_;
  std::vector<std::string> seenWhileWaiting_;
  int requestsAfterTheEnd_ = 0;
};

struct Conversation {
  explicit Conversation(std::vector<std::string> pieces) : typed(std::move(pieces), screen) {}

  int run(const console::Options& options = {}) {
    return console::converse(numconv::kProgram, options, input, output, errors);
  }

  FlushRecordingOutput screen;
  TypedInput typed;
  std::istream input{&typed};
  std::ostream output{&screen};
  std::ostringstream errors;
};

TEST(Flushing, EveryPromptIsVisibleWhenTheProgramWaits) {
  Conversation conversation({"10\n", "2\n", "10\n"});
  EXPECT_EQ(conversation.run(), 0);

  EXPECT_EQ(conversation.typed.seenWhileWaiting(),
            (std::vector<std::string>{
                kBanner + kFirstBase, kBanner + kFirstBase + kSecondBase,
                kBanner + kFirstBase + kSecondBase + kNumber,
                kBanner + kFirstBase + kSecondBase + kNumber + "1010\n" + kFirstBase}));
  EXPECT_EQ(conversation.screen.flushed(), conversation.screen.str());
}

TEST(Flushing, APromptShowsEvenWhenOnlyALineBreakIsLeftOfTheInput) {
  Conversation conversation({"10 2\n", "7\n"});
  EXPECT_EQ(conversation.run(), 0);
  ASSERT_EQ(conversation.typed.seenWhileWaiting().size(), 3U);
  EXPECT_EQ(conversation.typed.seenWhileWaiting()[1], kBanner + kFirstBase + kSecondBase + kNumber);
}

// The working notes a word as typed, though it comes in pieces: it waits for the rest of the word
// as reading it would, and takes nothing from the input that the answers do not.
TEST(WordsNoted, ArePeekedAtAcrossPiecesOfInput) {
  const std::string zeros(9000, '0');
  Conversation conversation({"10 2 ", zeros, "5.5x 3", "\n4\n"});
  EXPECT_EQ(conversation.run({.explain = true}), 0);
  const std::string shownZeros(40, '0');
  EXPECT_EQ(conversation.screen.str(),
            kBanner + kFirstBase + kSecondBase + kNumber + "101\n" + "    Read " + shownZeros +
                "... from " + shownZeros + "...; .5x is left for the next answer\n" +
                "    5 / 2 = 2 remainder 1\n"
                "    2 / 2 = 1 remainder 0\n"
                "    1 / 2 = 0 remainder 1\n"
                "    The remainders from the last to the first are the digits: 1, 0, 1\n"
                "    Check: 1*2^2 + 0*2^1 + 1*2^0 = 4 + 0 + 1 = 5\n" +
                kFirstBase + kSecondBase + kNumber + "11\n" +
                "    .5x is not a number: the first base stays 10\n"
                "    4 / 3 = 1 remainder 1\n"
                "    1 / 3 = 0 remainder 1\n"
                "    The remainders from the last to the first are the digits: 1, 1\n"
                "    Check: 1*3^1 + 1*3^0 = 3 + 1 = 4\n" +
                kFirstBase + "\n");
  EXPECT_EQ(conversation.typed.requestsAfterTheEnd(), 1);
}

TEST(WordsNoted, EndingTheInputAskForItOnce) {
  Conversation conversation({"10 2 5.", "5"});
  EXPECT_EQ(conversation.run({.explain = true}), 0);
  EXPECT_NE(conversation.screen.str().find(
                kNumber + "101\n    Read 5 from 5.5; .5 is left for the next answer\n"),
            std::string::npos)
      << conversation.screen.str();
  EXPECT_EQ(conversation.typed.requestsAfterTheEnd(), 1);
}

// numconv's conversation on the same answers again and again, all there from the start.
void converseOnAnswersAlreadyThere(const std::string& cycleAnswers, int cycles,
                                   FlushRecordingOutput& screen) {
  std::string answers;
  for (int cycle = 0; cycle < cycles; ++cycle) {
    answers += cycleAnswers;
  }
  std::istringstream input(answers);
  std::ostream output(&screen);
  std::ostringstream errors;
  EXPECT_EQ(console::converse(numconv::kProgram, {}, input, output, errors), 0);
}

TEST(Flushing, InputThatIsAlreadyThereCostsNoFlushPerPrompt) {
  FlushRecordingOutput screen;
  converseOnAnswersAlreadyThere("16 16 255\n", 1000, screen);
  EXPECT_LE(screen.flushes(), 2);
  EXPECT_EQ(screen.flushed(), screen.str());
}

TEST(Flushing, InputThatIsAlreadyThereIsAnsweredInPiecesAsLargeAsAPipeHolds) {
  FlushRecordingOutput output;
  converseOnAnswersAlreadyThere("16 16 -2147483648\n", 20000, output);

  // Each piece is 64 KiB, less what did not fit of the text that came next (one of the short
  // texts of a cycle), but the last two: the rest, written before the read that finds the end,
  // and the closing line break.
  constexpr std::streamsize kPipeCapacity = 65536;
  constexpr std::streamsize kLongerThanAnyText = 1024;
  const auto& pieces = output.pieces();
  ASSERT_GT(pieces.size(), 3U);
  std::vector<std::streamsize> otherPieces;
  std::copy_if(pieces.begin(), pieces.end() - 2, std::back_inserter(otherPieces), [](auto length) {
    return length > kPipeCapacity || length <= kPipeCapacity - kLongerThanAnyText;
  });
  EXPECT_EQ(otherPieces, std::vector<std::streamsize>{}) << "of " << pieces.size() << " pieces";
}

TEST(EndOfInput, IsNeverAskedForASecondTime) {
  for (const auto& pieces : std::vector<std::vector<std::string>>{
           {"10 2"}, {"10 2 5"}, {"10 2 5\n"}, {"10 2 5\n", " "}, {"1", "0 2 x"}}) {
    Conversation conversation(pieces);
    EXPECT_EQ(conversation.run(), 0);
    EXPECT_EQ(conversation.typed.requestsAfterTheEnd(), 1) << pieces.front();
    EXPECT_TRUE(conversation.screen.str().ends_with("\n")) << pieces.front();
  }
}

// Input handed out one character at a time, with no buffer to look into.
class UnbufferedInput : public std::streambuf {
 public:
  explicit UnbufferedInput(std::string text) : text_(std::move(text)) {}

 protected:
  int_type underflow() override {
    return next_ < text_.size() ? traits_type::to_int_type(text_[next_]) : traits_type::eof();
  }
  int_type uflow() override {
    const int_type character = underflow();
    if (next_ < text_.size()) {
      ++next_;
    }
    return character;
  }

 private:
  std::string text_;
  std::size_t next_ = 0;
};

TEST(Input, WithoutABufferIsReadLikeAnyOther) {
  UnbufferedInput unbuffered("10 2 10\n16 -3 -7");
  std::istream input(&unbuffered);
  std::ostringstream output;
  std::ostringstream errors;
  EXPECT_EQ(console::converse(numconv::kProgram, {}, input, output, errors), 0);
  const std::string asked = kFirstBase + kSecondBase + kNumber;
  EXPECT_EQ(output.str(),
            kBanner + asked + "1010\n" + kFirstBase + kSecondBase +
                "Warning:  Your first numbers base is greater than ten (16) allthough this will "
                "compute, there are no values greater than 0-9 to put in a single digit.  This "
                "means your first numbers base will be treated as 10, or you would get a glitchy "
                "answer\n" +
                kNumber + "2-1\n" + kFirstBase + "\n");
}

// Input without end, counting what was taken from it.
class EndlessAnswers : public std::streambuf {
 public:
  [[nodiscard]] std::size_t taken() const {
    return taken_ + static_cast<std::size_t>(gptr() - eback());
  }

 protected:
  int_type underflow() override {
    taken_ += static_cast<std::size_t>(gptr() - eback());
    setg(answers_.data(), answers_.data(), answers_.data() + answers_.size());
    return traits_type::to_int_type(answers_.front());
  }

 private:
  std::string answers_ = "10 2 5\n";
  std::size_t taken_ = 0;
};

// Output where nothing can be written, like a full disk.
class FullDevice : public std::streambuf {
 protected:
  int_type overflow(int_type /*character*/) override { return traits_type::eof(); }
  int sync() override { return -1; }
};

TEST(OutputFailure, StopsTheProgramBeforeItReadsOn) {
  EndlessAnswers answers;
  std::istream input(&answers);
  FullDevice full;
  std::ostream output(&full);
  std::ostringstream errors;
  EXPECT_EQ(console::converse(numconv::kProgram, {}, input, output, errors), 1);
  EXPECT_EQ(answers.taken(), 0U);
  EXPECT_EQ(errors.str(), "numconv: write error\n");
}

TEST(OutputFailure, OfTheClosingLineBreakIsReported) {
  std::istringstream input("");
  FullDevice full;
  std::ostream output(&full);
  std::ostringstream errors;
  EXPECT_EQ(console::converse(numconv::kProgram, {}, input, output, errors), 1);
  EXPECT_EQ(errors.str(), "numconv: write error\n");
}

// Output that takes some text, then fails the way the system reports a full disk.
class FillingDevice : public std::stringbuf {
 protected:
  std::streamsize xsputn(const char* text, std::streamsize count) override {
    if (str().size() + static_cast<std::size_t>(count) > 100) {
      throw std::system_error(ENOSPC, std::generic_category());
    }
    return std::stringbuf::xsputn(text, count);
  }
};

TEST(OutputFailure, IsReportedWithTheSystemsReason) {
  EndlessAnswers answers;
  std::istream input(&answers);
  FillingDevice filling;
  std::ostream output(&filling);
  std::ostringstream errors;
  EXPECT_EQ(console::converse(numconv::kProgram, {}, input, output, errors), 1);
  EXPECT_EQ(errors.str(), "numconv: write error: No space left on device\n");
}

template <typename Failure>
void expectReadFailure(Failure failure, const std::string& message) {
  testing_support::FailingInput input("10 2 10\n16", std::move(failure));
  std::istream inputStream(&input);
  std::ostringstream output;
  std::ostringstream errors;
  EXPECT_EQ(console::converse(numconv::kProgram, {}, inputStream, output, errors), 1);
  // Everything written before the failure is delivered, up to the prompt that waited.
  EXPECT_EQ(output.str(), kBanner + kFirstBase + kSecondBase + kNumber + "1010\n" + kFirstBase);
  EXPECT_EQ(errors.str(), message);
}

TEST(InputFailure, StopsTheProgramWithTheSystemsReason) {
  expectReadFailure(std::system_error(EIO, std::generic_category()),
                    "numconv: read error: Input/output error\n");
  expectReadFailure(
      std::ios_base::failure("read", std::error_code(EISDIR, std::generic_category())),
      "numconv: read error: Is a directory\n");
}

TEST(InputFailure, WithoutAReasonEndsTheLineAfterError) {
  expectReadFailure(std::runtime_error("lost"), "numconv: read error\n");
  expectReadFailure(42, "numconv: read error\n");
}

// A program whose cycle writes a whole line, or a prompt, before it reads.
void lineThenAnswer(console::Dialogue& dialogue, const console::Options& /*options*/) {
  dialogue.write("A line of its own\n");
  dialogue.skipToAnswer();
}
void promptThenAnswer(console::Dialogue& dialogue, const console::Options& /*options*/) {
  dialogue.write("Answer:  ");
  dialogue.skipToAnswer();
}

TEST(InputFailure, OnATerminalIsReportedOnALineOfItsOwn) {
  struct Case {
    void (*cycle)(console::Dialogue&, const console::Options&);
    console::OutputAndErrors shown;
    std::string expected;
  };
  for (const auto& [cycle, shown, expected] :
       {Case{promptThenAnswer, console::OutputAndErrors::onOneScreen, "Hello\nAnswer:  \n"},
        Case{lineThenAnswer, console::OutputAndErrors::onOneScreen, "Hello\nA line of its own\n"},
        Case{promptThenAnswer, console::OutputAndErrors::apart, "Hello\nAnswer:  "}}) {
    const console::Program program{"test", "Hello\n", cycle, ""};
    testing_support::FailingInput input(" ", std::system_error(EIO, std::generic_category()));
    std::istream inputStream(&input);
    std::ostringstream output;
    std::ostringstream errors;
    EXPECT_EQ(console::converse(program, {}, inputStream, output, errors, shown), 1);
    EXPECT_EQ(output.str(), expected);
    EXPECT_EQ(errors.str(), "test: read error: Input/output error\n");
  }
}

}  // namespace
