/*
 * Keeps a grid of character cells up to date from a stream of bytes. show() cuts the stream into
 * complete characters and control sequences, act() carries out each one, passing cursor moves and
 * edits to control() and printable characters to put(), and text() reads the grid back. They share
 * the cursor and a pending wrap, which delays the move to the next row until another character
 * comes. row_ must stay an index into rows_, so goDown() adds rows as needed and resize() works
 * out the cursor anew along with the rows.
 */
#include "screen_model.hpp"

#include <algorithm>
#include <cstdlib>

namespace testing_support {
namespace {

constexpr char kEscape = '\x1b';

// The byte that ends a control sequence: digits and ';' lie below '@', so "12;5H" runs up to the
// H.
bool isFinal(char byte) {
  return byte >= '@' && byte <= '~';
}

// The number in `parameters` at `index` (separated by ';'), or `fallback` where none is given.
int parameter(std::string_view parameters, std::size_t index, int fallback) {
  // Each step goes past one ';': in "3;7", index 1 leaves start at 2 and the number is "7". An
  // empty part gives the fallback too, and atoi makes 0 of a part such as "?25".
  std::size_t start = 0;
  for (; index > 0; --index) {
    start = parameters.find(';', start);
    if (start == std::string_view::npos) {
      return fallback;
    }
    ++start;
  }
  const std::string number(parameters.substr(start, parameters.find(';', start) - start));
  return number.empty() ? fallback : std::atoi(number.c_str());
}

}  // namespace

// `bytes` must not be empty, as its front is read at once. A result of 0 tells show() to wait for
// more bytes.
std::size_t ScreenModel::completeLength(std::string_view bytes) {
  const auto lead = static_cast<unsigned char>(bytes.front());
  if (lead == kEscape) {
    if (bytes.size() < 2) {
      return 0;
    }
    if (bytes[1] == '[') {
      for (std::size_t end = 2; end < bytes.size(); ++end) {
        if (isFinal(bytes[end])) {
          return end + 1;
        }
      }
      return 0;
    }
    if (bytes[1] == ']') {
      // Ends at the bell; until one comes, everything from the escape on waits in unfinished_.
      const std::size_t bell = bytes.find('\a');
      return bell == std::string_view::npos ? 0 : bell + 1;
    }
    return 2;
  }
  // The lead byte of a UTF-8 character tells its length: 0xc3 begins two bytes, 0xe2 three. Any
  // byte below 0xc0 is taken alone.
  std::size_t length = 1;
  if (lead >= 0xf0) {
    length = 4;
  } else if (lead >= 0xe0) {
    length = 3;
  } else if (lead >= 0xc0) {
    length = 2;
  }
  return bytes.size() < length ? 0 : length;
}

void ScreenModel::show(std::string_view bytes) {
  unfinished_.append(bytes);
  std::string_view left(unfinished_);
  while (!left.empty()) {
    const std::size_t length = completeLength(left);
    if (length == 0) {
      break;
    }
    act(left.substr(0, length));
    left.remove_prefix(length);
  }
  // `left` looks into unfinished_ itself, so the rest is copied out before it replaces the string.
  unfinished_ = std::string(left);
}

void ScreenModel::act(std::string_view sequence) {
  switch (sequence.front()) {
    case '\r':
      column_ = 0;
      wrapPending_ = false;
      break;
    case '\n':
      goDown(1);
      break;
    case '\b':
      column_ = std::max(column_ - 1, 0);
      wrapPending_ = false;
      break;
    case '\t':
      // On to the next multiple of 8, from column 3 to 8 and from 8 to 16, but not past the last
      // column.
      column_ = std::min((column_ / 8 + 1) * 8, columns_ - 1);
      break;
    case '\a':
      break;
    case kEscape:
      if (sequence.size() > 2 && sequence[1] == '[') {
        // Drops the escape, the '[' and the final byte: of the five bytes of escape "[12C", "12"
        // and 'C' are passed on. Other escape sequences change nothing.
        control(sequence.substr(2, sequence.size() - 3), sequence.back());
      }
      break;
    default:
      // Compared as unsigned, since the bytes of a UTF-8 character above 127 may be negative as
      // char and would be dropped with the control characters.
      if (static_cast<unsigned char>(sequence.front()) >= ' ') {
        put(std::string(sequence));
      }
  }
}

void ScreenModel::control(std::string_view parameters, char command) {
  // A count left out or given as 0 means 1.
  const int count = std::max(parameter(parameters, 0, 1), 1);
  // goDown() may move the rows in memory, so this reference must not be used after it; 'B' returns
  // straight away.
  Row& row = current();
  switch (command) {
    case 'A':
      row_ = std::max(row_ - count, 0);
      break;
    case 'B':
      goDown(count);
      return;
    case 'C':
      column_ = std::min(column_ + count, columns_ - 1);
      break;
    case 'D':
      column_ = std::max(column_ - count, 0);
      break;
    case 'G':
      // The columns of the sequence count from 1, those of the model from 0.
      column_ = std::min(count, columns_) - 1;
      break;
    case 'K':
      if (parameter(parameters, 0, 0) == 0) {
        eraseRight();
      } else {
        // Blanks the cells up to and including the cursor's. A shorter row is not lengthened, as
        // cells past its end show as blanks anyway.
        std::fill_n(row.cells.begin(),
                    std::min<std::size_t>(row.cells.size(), static_cast<std::size_t>(column_) + 1),
                    std::string());
      }
      break;
    case 'J':
      eraseRight();
      rows_.resize(static_cast<std::size_t>(row_) + 1);
      break;
    case 'P':
      if (static_cast<std::size_t>(column_) < row.cells.size()) {
        const auto from = row.cells.begin() + column_;
        // No more cells than the row has left: at column 3 of 5 cells, a count of 9 erases 2.
        row.cells.erase(from, from + std::min<std::ptrdiff_t>(count, row.cells.end() - from));
      }
      break;
    case '@':
      if (static_cast<std::size_t>(column_) < row.cells.size()) {
        // Cells from the cursor on move right, and those pushed past the margin are lost.
        row.cells.insert(row.cells.begin() + column_, static_cast<std::size_t>(count), " ");
        row.cells.resize(std::min(row.cells.size(), static_cast<std::size_t>(columns_)));
      }
      break;
    default:
      // Colours, modes and the like change nothing that is compared.
      return;
  }
  // The unknown commands above have returned already, so a colour change after the last column
  // keeps the wrap pending.
  wrapPending_ = false;
}

ScreenModel::Row& ScreenModel::current() {
  return rows_[static_cast<std::size_t>(row_)];
}

// The column stays as it is: a line feed alone does not go back to the first column.
void ScreenModel::goDown(int rows) {
  row_ += rows;
  if (static_cast<std::size_t>(row_) >= rows_.size()) {
    rows_.resize(static_cast<std::size_t>(row_) + 1);
  }
  wrapPending_ = false;
}

void ScreenModel::eraseRight() {
  Row& row = current();
  row.cells.resize(std::min(row.cells.size(), static_cast<std::size_t>(column_)));
  // With its right end gone the row no longer runs on into the next, and resize() must not join
  // them.
  row.wrapped = false;
}

void ScreenModel::put(const std::string& character) {
  // In a width of 80, the 80th character leaves the cursor in column 79 with the wrap pending;
  // only the 81st marks the row as wrapped and goes down.
  if (wrapPending_) {
    current().wrapped = true;
    goDown(1);
    column_ = 0;
  }
  // Taken after goDown(), which changes the current row and may move the rows in memory.
  Row& row = current();
  const auto column = static_cast<std::size_t>(column_);
  if (row.cells.size() <= column) {
    row.cells.resize(column + 1);
  }
  row.cells[column] = character;
  if (column_ + 1 < columns_) {
    ++column_;
  } else {
    wrapPending_ = true;
  }
}

// `columns` must be above 0: the new rows are cut in steps of it, and a step of 0 would never end.
void ScreenModel::resize(int columns) {
  std::vector<Row> laidOut;
  int cursorRow = 0;
  int cursorColumn = 0;
  bool endsPastTheMargin = false;
  const auto width = static_cast<std::size_t>(columns_);
  for (std::size_t first = 0; first < rows_.size();) {
    // A line: rows joined where the margin wrapped them.
    std::vector<std::string> line;
    std::size_t last = first;
    for (;; ++last) {
      const Row& row = rows_[last];
      line.insert(line.end(), row.cells.begin(), row.cells.end());
      if (!row.wrapped || last + 1 == rows_.size()) {
        break;
      }
      // Fills a wrapped row up to the old width, so that the next row's cells begin at a multiple
      // of it, as the cursor's place below counts on.
      line.resize((last - first + 1) * width);
    }
    std::size_t cursorAt = std::string::npos;
    if (static_cast<std::size_t>(row_) >= first && static_cast<std::size_t>(row_) <= last) {
      // The cursor's place in the joined line: at an old width of 10, column 3 of the second row
      // is 13.
      cursorAt = (static_cast<std::size_t>(row_) - first) * width +
                 static_cast<std::size_t>(column_) + (wrapPending_ ? 1 : 0);
    }
    // A cursor at the end of its line stays at the end of the line's last row, in the column
    // after its last character, even where that is past the right margin; elsewhere it goes with
    // the character it stands on.
    const bool cursorAtTheEnd = cursorAt != std::string::npos && cursorAt >= line.size();
    if (cursorAtTheEnd) {
      cursorAt = line.size();
    }
    const auto newWidth = static_cast<std::size_t>(columns);
    const std::size_t length = cursorAt == std::string::npos || cursorAtTheEnd
                                   ? line.size()
                                   : std::max(line.size(), cursorAt + 1);
    const std::size_t start = laidOut.size();
    // An empty line still gets one row. A line of 25 cells at width 10 becomes rows of 10, 10 and
    // 5, the first two wrapped.
    for (std::size_t from = 0; from == 0 || from < length; from += newWidth) {
      Row row;
      const std::size_t to = std::min(from + newWidth, line.size());
      if (from < to) {
        row.cells.assign(line.begin() + static_cast<std::ptrdiff_t>(from),
                         line.begin() + static_cast<std::ptrdiff_t>(to));
      }
      row.wrapped = from + newWidth < length;
      laidOut.push_back(row);
    }
    // The end of a line that fills its last row: after 20 cells at width 10, the cursor goes to
    // the second row, column 9, with the wrap pending, not to a third row.
    if (cursorAtTheEnd && cursorAt > 0 && cursorAt % newWidth == 0) {
      cursorRow = static_cast<int>(start + cursorAt / newWidth - 1);
      cursorColumn = columns - 1;
      endsPastTheMargin = true;
    } else if (cursorAt != std::string::npos) {
      cursorRow = static_cast<int>(start + cursorAt / newWidth);
      cursorColumn = static_cast<int>(cursorAt % newWidth);
      endsPastTheMargin = false;
    }
    first = last + 1;
  }
  // Only now, since the loop reads the old rows, width and cursor throughout.
  rows_ = std::move(laidOut);
  columns_ = columns;
  row_ = cursorRow;
  column_ = cursorColumn;
  wrapPending_ = endsPastTheMargin;
}

std::string ScreenModel::text() const {
  std::vector<std::string> lines;
  for (const Row& row : rows_) {
    std::string line;
    for (const std::string& cell : row.cells) {
      line += cell.empty() ? " " : cell;
    }
    // For a row of blanks alone, find_last_not_of gives npos, and npos + 1 is 0, so the whole line
    // goes.
    line.erase(line.find_last_not_of(' ') + 1);
    lines.push_back(line);
  }
  std::size_t kept = lines.size();
  // Empty rows down to the cursor's are kept, so the text shows how far down the cursor stands.
  while (kept > static_cast<std::size_t>(row_) + 1 && lines[kept - 1].empty()) {
    --kept;
  }
  std::string all;
  for (std::size_t index = 0; index < kept; ++index) {
    all += (index > 0 ? "\n" : "") + lines[index];
  }
  return all;
}

}  // namespace testing_support
