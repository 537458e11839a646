#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// What a terminal emulator shows of the bytes a program writes to it: rows of character cells
// with a cursor, lines that wrap at the right margin, and the control sequences a line editor
// sends to an xterm (cursor moves, erasing, inserting and deleting characters). When the width
// changes, lines are laid out again at the new width, wrapped rows joined first, as tmux and most
// terminals people use do; the cursor keeps its place in its line, and at the line's end stays
// right after its last character, on the same row even where that fills the row. Bytes are taken as
// UTF-8, each character one column wide. The screen has no bottom: nothing scrolls away.
class ScreenModel {
 public:
  explicit ScreenModel(int columns) : columns_(columns) {}

  // Shows `bytes`, which may end in the middle of a sequence: the rest comes with the next ones.
  void show(std::string_view bytes);
  void resize(int columns);
  // Every row, without the blanks at its end, each but the last ended by a line break; rows below
  // the text and the cursor are left out.
  [[nodiscard]] std::string text() const;

 private:
  struct Row {
    std::vector<std::string> cells;  // one character each; an empty one was never written
    bool wrapped = false;            // continued on the next row by the right margin
  };

  // The length of the sequence at the front of `bytes` once it is complete, else 0.
  static std::size_t completeLength(std::string_view bytes);
  void act(std::string_view sequence);
  void control(std::string_view parameters, char command);
  void put(const std::string& character);
  Row& current();
  void eraseRight();
  void goDown(int rows);

  int columns_;
  std::vector<Row> rows_{Row{}};
  int row_ = 0;
  int column_ = 0;
  bool wrapPending_ = false;  // written in the last column: the next character goes on the next row
  std::string unfinished_;
};

}  // namespace testing_support
