// The screen model that the terminal tests compare screens with, held against a real terminal:
// tmux, which lays out again what it shows when resized, as the model claims to. After each step
// of each row, the model and tmux must show the same text.
#include "screen_model.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "child_process.hpp"
#include "temporary_folder.hpp"

namespace {

using testing_support::ScreenModel;
using testing_support::TemporaryFolder;

constexpr int kRows = 24;
constexpr auto kPatience = std::chrono::seconds(30);

// Every row of `text` but the empty ones at its end.
std::string withoutEmptyRowsAtTheEnd(std::string text) {
  text.erase(text.find_last_not_of('\n') + 1);
  return text;
}

// A tmux window, tall enough that nothing scrolls away, that shows the bytes written to it as they
// are (no line break becomes a carriage return and a line feed), in a server of the test's own.
class TmuxWindow {
 public:
  explicit TmuxWindow(int columns) {
    if (mkfifo(output_.c_str(), 0600) != 0) {
      throw std::runtime_error("mkfifo");
    }
    const auto started =
        tmux({"new-session", "-d", "-x", std::to_string(columns), "-y", std::to_string(kRows),
              "stty -opost -echo; exec cat '" + output_ + "'"});
    if (started.exitStatus != 0) {
      throw std::runtime_error("tmux new-session: " + started.errors);
    }
    // Waits until cat opens the other end.
    writer_ = open(output_.c_str(), O_WRONLY);
  }
  ~TmuxWindow() {
    close(writer_);
    // Nothing is left to do in a destructor when the server is already gone.
    static_cast<void>(tmux({"kill-server"}));
  }
  TmuxWindow(const TmuxWindow&) = delete;
  TmuxWindow& operator=(const TmuxWindow&) = delete;

  void show(const std::string& bytes) const {
    ASSERT_EQ(write(writer_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }

  void resize(int columns) const {
    ASSERT_EQ(tmux({"resize-window", "-x", std::to_string(columns), "-y", std::to_string(kRows)})
                  .exitStatus,
              0);
  }

  // Every row shown, from the first the window ever showed, without the blanks at its end.
  [[nodiscard]] std::string text() const {
    return withoutEmptyRowsAtTheEnd(tmux({"capture-pane", "-p", "-S", "-"}).output);
  }

  // Waits until the window shows `expected`; what it shows then.
  [[nodiscard]] std::string textOnceItShows(const std::string& expected) const {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    std::string shown = text();
    while (shown != expected && std::chrono::steady_clock::now() < deadline) {
      // tmux shows the bytes a moment after they are written; a look now and then.
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      shown = text();
    }
    return shown;
  }

 private:
  [[nodiscard]] testing_support::Finished tmux(std::vector<std::string> arguments) const {
    testing_support::Command command = {"env", "-u",    "TMUX", "tmux",
                                        "-S",  socket_, "-f",   "/dev/null"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return testing_support::run(command, "");
  }

  TemporaryFolder folder_;
  std::string socket_ = folder_ / "socket";
  std::string output_ = folder_ / "output";
  int writer_ = -1;
};

// Bytes written, or with `columns` above 0, the window resized to that width.
struct Step {
  std::string bytes;
  int columns = 0;
};

Step resizedTo(int columns) {
  return Step{"", columns};
}

struct Row {
  const char* name;
  int columns;
  std::vector<Step> steps;
};

void PrintTo(const Row& row, std::ostream* output) {
  *output << row.name;
}

class ScreenModelAgainstTmux : public testing::TestWithParam<Row> {};

TEST_P(ScreenModelAgainstTmux, ShowsWhatTmuxShows) {
  if (std::system("tmux -V >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "tmux is not installed";
  }
  const Row& row = GetParam();
  const TmuxWindow window(row.columns);
  ScreenModel model(row.columns);
  // On the window's last row, as a program's line mostly is: a row that rewrapping pushes above
  // the window's top goes into tmux's history, and a cursor that goes with it is put at the
  // window's top left corner, which the model, a screen without a top or bottom, leaves out.
  const std::string toTheLastRow(kRows - 1, '\n');
  window.show(toTheLastRow);
  model.show(toTheLastRow);
  for (std::size_t step = 0; step < row.steps.size(); ++step) {
    const Step& next = row.steps[step];
    if (next.columns > 0) {
      window.resize(next.columns);
      model.resize(next.columns);
    } else {
      window.show(next.bytes);
      model.show(next.bytes);
    }
    const std::string expected = withoutEmptyRowsAtTheEnd(model.text());
    ASSERT_EQ(window.textOnceItShows(expected), expected) << "after step " << step + 1;
  }
}

const std::string kEscape = "\x1b[";

INSTANTIATE_TEST_SUITE_P(
    ByteSequences, ScreenModelAgainstTmux,
    testing::Values(
        Row{"WrapsAtTheRightMargin", 10, {{"abcdefghijklmnopqrstuvw"}}},
        Row{"LineBreaks", 10, {{"ab\r\ncd\r\n\r\nef"}, {"\ng"}}},
        Row{"AFullRowWrapsOnlyWithTheNextCharacter", 10, {{"0123456789"}, {"\rX"}, {"Y"}}},
        Row{"BackspaceAndCursorMoves",
            20,
            {{"abcdef\b\bX"}, {kEscape + "3DY"}, {kEscape + "2CZ"}, {kEscape + "30C!"}}},
        Row{"CursorToAColumn", 20, {{"abcdef" + kEscape + "3GX"}, {kEscape + "99GY"}}},
        Row{"UpAndDown",
            20,
            {{"one\r\ntwo\r\nthree"}, {kEscape + "2AX"}, {kEscape + "BY"}, {kEscape + "9AZ"}}},
        Row{"EraseToTheRowsEndAndStart",
            20,
            {{"abcdefgh" + kEscape + "4D" + kEscape + "K"},
             {"\r\nabcdefgh\b\b\b" + kEscape + "1K"}}},
        Row{"EraseBelow", 20, {{"one\r\ntwo\r\nthree" + kEscape + "1A\r" + kEscape + "J"}}},
        Row{"DeleteAndInsertCharacters",
            20,
            {{"abcdefgh\r" + kEscape + "2C" + kEscape + "2P"}, {kEscape + "3@XYZ"}}},
        Row{"InsertedCharactersPushOthersOffTheRow", 10, {{"0123456789\r" + kEscape + "2@ab"}}},
        Row{"ATab", 20, {{"a\tb\tc"}}},
        Row{"UTF8CharactersAndATitle", 10, {{"\xc3\xa9t\xc3\xa9 \xe2\x82\xac\x1b]0;title\a!"}}},
        Row{"NarrowerRewrapsTheLine", 20, {{"abcdefghijklmnop"}, resizedTo(6), {"Z"}}},
        Row{"WiderJoinsTheWrappedRows", 6, {{"abcdefghijklmnop"}, resizedTo(20), {"Z"}}},
        Row{"TheCursorGoesWithItsCharacter",
            20,
            {{"abcdefghij" + kEscape + "5D"}, resizedTo(4), {"Z"}, resizedTo(7), {"Y"}}},
        Row{"ACursorAtTheLineStartStaysThere",
            20,
            {{"abcdefghijklmnop\r"}, resizedTo(5), {"Z"}, resizedTo(30), {"Y"}}},
        Row{"ALineEndingAtTheNewMarginKeepsItsCursorOnItsRow",
            10,
            {{"abcdefghij"}, resizedTo(5), {"Z"}, resizedTo(10), {"Y"}}},
        Row{"ALineFillingItsRowWidened", 10, {{"abcdefghij"}, resizedTo(20), {"Z"}}},
        Row{"LinesAboveAreLaidOutAgain",
            12,
            {{"a first long line\r\nshort\r\nanother long line\r\nend"},
             resizedTo(5),
             {"!"},
             resizedTo(40),
             {"?"}}},
        Row{"ResizedAgainAndAgain",
            15,
            {{"Enter number:  3456789"},
             resizedTo(20),
             resizedTo(80),
             resizedTo(12),
             {kEscape + "1A\r" + kEscape + "15C0"}}},
        Row{"ARowWrittenAfterTheCursorMovedUp",
            8,
            {{"abcdefghijkl"}, {kEscape + "A\rX"}, resizedTo(4), {"Y"}}}),
    [](const testing::TestParamInfo<Row>& test) { return test.param.name; });

}  // namespace
