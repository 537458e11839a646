/*
 * Turns the arguments into either an exit status, where the command line has already been dealt
 * with, or the Options the dialogue is to run with. One pass takes the options in order: --help,
 * --version and a bad option end it at once, while an operand, or a seed or question count without
 * --practice, is noted and refused only after the pass. Texts the user asked for are built in
 * memory first and then delivered in one piece. A program without a practice neither lists the
 * practice options in its help nor recognizes them.
 */
#include "console/command_line.hpp"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace console {
namespace {

constexpr int kSuccess = 0;
constexpr int kFailure = 1;
constexpr int kUsageError = 2;
// The help's lines fit a terminal of 80 columns.
constexpr std::size_t kMostHelpColumns = 80;

void writeHelp(const Program& program, std::ostream& output) {
  output << "Usage: " << program.name << " [OPTION]\n"
         << program.summary << "\n"
         << "Answers are read from standard input; several may share a line, and the\n"
            "program ends when its input ends.\n"
            "\n"
            "      --explain  show the working behind each answer\n";
  if (program.practice != nullptr) {
    constexpr std::string_view kKindsIndent = "                 ";
    output << "      --practice[=KINDS]  set questions instead, check the answers and name\n"
              "                 the mistakes; KINDS is a comma list of these (all without it):\n"
           << kKindsIndent;
    std::size_t column = kKindsIndent.size();
    for (const std::string_view kind : program.practice->kinds) {
      // The first kind is known by its text, so no later kind may have the same name: it would be
      // written without a separator.
      const bool first = kind == program.practice->kinds.front();
      // The 2 stands for the comma and blank before the kind. At column 70 a kind of 8 characters
      // still fits, as 70 + 2 + 8 is 80; one of 9 starts a new line.
      if (!first && column + 2 + kind.size() > kMostHelpColumns) {
        output << ",\n" << kKindsIndent;
        column = kKindsIndent.size();
      } else if (!first) {
        output << ", ";
        column += 2;
      }
      output << kind;
      column += kind.size();
    }
    output << "\n"
              "      --seed=N   with --practice, the same questions for the same N\n"
              "      --questions=N  with --practice, end after N questions\n";
  }
  output << "  -h, --help     display this help and exit\n"
            "      --version  output version information and exit\n"
            "\n"
            "Exit status:\n"
            " 0  if the input ended,\n"
            " 1  if the input could not be read or the output could not be written,\n"
            " 2  if the command line was wrong.\n"
            "\n";
#ifdef _WIN32
  // Windows has no `man`: the zip carries each manual page as a text file beside the program.
  output << "Full documentation: " << program.name << ".txt, beside " << program.name << ".exe\n";
#else
  output << "Full documentation: man " << program.name << "\n";
#endif
}

void writeVersion(const Program& program, std::ostream& output) {
  output << program.name << " (" << NUMCONV_TOOLS_NAME << ") " << NUMCONV_TOOLS_VERSION << "\n"
         << "Copyright (c) 2026 The numconv-tools developers\n"
            "License MIT: <https://opensource.org/licenses/MIT>\n"
            "This is free software: you are free to change and redistribute it.\n"
            "There is NO WARRANTY, to the extent permitted by law.\n";
}

// Delivers a text the user asked for, whole; a text that cannot be delivered fails like any other
// output.
template <typename Writer>
int answer(const Program& program, Writer writer, std::ostream& output, std::ostream& errors) {
  // Gathered whole first, so that its length is known and a single count tells whether all of it
  // was taken.
  std::ostringstream text;
  writer(program, text);
  const std::string whole = text.str();
  const auto length = static_cast<std::streamsize>(whole.size());
  try {
    // Uses the stream buffer directly, as the stream's own insertion would catch what the buffer
    // throws and lose the reason. The sync matters too: a buffer can accept every character and
    // fail only when it passes them on.
    if (output.rdbuf()->sputn(whole.data(), length) == length && output.rdbuf()->pubsync() == 0) {
      return kSuccess;
    }
    reportFailure(errors, program.name, "write", {});
  } catch (const std::system_error& error) {
    reportFailure(errors, program.name, "write", error.code());
  }
  return kFailure;
}

// Returns the status for a wrong command line, so that a caller can report and leave in one
// statement.
int refuse(const Program& program, std::string_view complaint, std::string_view argument,
           std::ostream& errors) {
  errors << program.name << ": " << complaint << " '" << argument << "'\n"
         << "Try '" << program.name << " --help' for more information.\n"
         << std::flush;
  return kUsageError;
}

// The value of an option of the form --NAME=VALUE, a whole number from `least` up; nothing where
// it is no such number.
std::optional<std::uint64_t> wholeNumberOf(std::string_view value, std::uint64_t least) {
  std::uint64_t number = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  // The whole value has to be the number: "12x" stops at the x and is refused, and so are "-1", as
  // an unsigned number takes no sign, and anything above 18446744073709551615. "0" passes as a
  // seed, where `least` is 0, but not as a number of questions, where it is 1.
  if (value.empty() || error != std::errc{} || end != value.data() + value.size() ||
      number < least) {
    return std::nullopt;
  }
  return number;
}

// The kinds named in `list`, a comma list of the program's practice kinds; nothing when one is
// not a kind, or the list is empty.
std::optional<std::vector<std::size_t>> kindsIn(const Practice& practice, std::string_view list) {
  std::vector<std::size_t> kinds;
  for (;;) {
    // Without a comma, find gives npos and substr takes all that is left: the last name.
    const std::string_view name = list.substr(0, list.find(','));
    const auto found = std::find(practice.kinds.begin(), practice.kinds.end(), name);
    if (found == practice.kinds.end()) {
      return std::nullopt;
    }
    // A kind named twice is kept twice, in the order of the list.
    kinds.push_back(static_cast<std::size_t>(found - practice.kinds.begin()));
    if (name.size() == list.size()) {
      return kinds;
    }
    // Drops the name and its comma. After a trailing comma the list is empty, and the next round
    // looks for a kind with an empty name.
    list.remove_prefix(name.size() + 1);
  }
}

}  // namespace

std::variant<int, Options> answerCommandLine(const Program& program,
                                             std::span<const char* const> arguments,
                                             std::ostream& output, std::ostream& errors) {
  // Options count in order, wherever they stand; an operand is refused only when no option
  // decided first, and everything after "--" is an operand.
  const char* firstOperand = nullptr;
  bool optionsEnded = false;
  Options options;
  // --seed and --questions ask something of practice only, and stand for nothing without it.
  bool practising = false;
  PracticeOptions practice;
  std::string_view practiceOnlyOption;
  constexpr std::string_view kPracticeOption = "--practice";
  constexpr std::string_view kSeedOption = "--seed=";
  constexpr std::string_view kQuestionsOption = "--questions=";
  for (const std::string_view argument : arguments) {
    // A lone "-" is an operand, and so is an empty argument.
    const bool isOption = !optionsEnded && argument.size() > 1 && argument.front() == '-';
    if (!isOption) {
      // Keeps the first operand for the complaint. data() ends in a null character here, since
      // each view was made from a C string, and it is not null even for an empty argument.
      firstOperand = firstOperand != nullptr ? firstOperand : argument.data();
    } else if (argument == "--") {
      optionsEnded = true;
    } else if (argument == "--explain") {
      options.explain = true;
    } else if (program.practice != nullptr && argument.starts_with(kPracticeOption) &&
               (argument.size() == kPracticeOption.size() ||
                argument[kPracticeOption.size()] == '=')) {
      if (argument.size() > kPracticeOption.size()) {
        // Skips the name and the "=", so "--practice=a,b" passes on "a,b". A longer word such as
        // "--practices" does not get here and ends as an unrecognized option.
        const auto kinds = kindsIn(*program.practice, argument.substr(kPracticeOption.size() + 1));
        if (!kinds) {
          return refuse(program, "unknown practice kind in", argument, errors);
        }
        // Replaces the kinds of an earlier --practice=KINDS; a later plain --practice leaves them
        // as they are.
        practice.kinds = *kinds;
      }
      practising = true;
    } else if (program.practice != nullptr && argument.starts_with(kSeedOption)) {
      practice.seed = wholeNumberOf(argument.substr(kSeedOption.size()), 0);
      if (!practice.seed) {
        return refuse(program, "invalid seed", argument, errors);
      }
      // Only noted, because --practice may still follow. With several such options, the last is
      // the one a refusal names.
      practiceOnlyOption = argument;
    } else if (program.practice != nullptr && argument.starts_with(kQuestionsOption)) {
      practice.questions = wholeNumberOf(argument.substr(kQuestionsOption.size()), 1);
      if (!practice.questions) {
        return refuse(program, "invalid number of questions", argument, errors);
      }
      practiceOnlyOption = argument;
    } else if (argument == "--help" || argument == "-h") {
      // Returns from within the pass, so operands seen earlier and anything that follows no longer
      // matter.
      return answer(program, writeHelp, output, errors);
    } else if (argument == "--version") {
      return answer(program, writeVersion, output, errors);
    } else {
      return refuse(program, "unrecognized option", argument, errors);
    }
  }
  // Checked after the pass, so that "x --help" still shows the help and "x --bad" complains about
  // --bad.
  if (firstOperand != nullptr) {
    return refuse(program, "extra operand", firstOperand, errors);
  }
  if (practising) {
    options.practice = practice;
  } else if (!practiceOnlyOption.empty()) {
    return refuse(program, "option without --practice", practiceOnlyOption, errors);
  }
  return options;
}

std::span<const char* const> argumentsAfterName(int argc, const char* const* argv) {
  const std::span<const char* const> arguments(argv, static_cast<std::size_t>(argc));
  // Taking a subspan from 1 of an empty span is undefined, hence the 0 when argc is 0.
  return arguments.subspan(arguments.empty() ? 0 : 1);
}

}  // namespace console
