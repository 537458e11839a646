#pragma once

// The notes on how each answer was read, which begin the working of a cycle.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "console/dialogue.hpp"
#include "console/fixed_text.hpp"
#include "console/shown_text.hpp"
#include "console/working_form.hpp"

namespace console {

// One line of working about an answer, its indent and line break included: at most three
// shown words and some forty characters of its own.
using Note = FixedText<3 * ShownText::capacity() + 128>;

// An answer's word as typed, seen before it is read: where it begins and its first bytes, enough
// to show it however long it is.
class TypedWord {
 public:
  // `dialogue` must be at the first character of the answer.
  explicit TypedWord(Dialogue& dialogue) : start_(dialogue.position()) {
    const std::string_view seen = dialogue.peekWord(kBytesToShow);
    length_ = seen.size();
    std::copy(seen.begin(), seen.end(), bytes_.begin());
  }

  // The whole word, as the working shows it.
  [[nodiscard]] ShownText shown() const { return shownSafely(firstBytes(), false); }

  // The characters taken from the word as an answer once `dialogue` has moved past them.
  [[nodiscard]] ShownText shownTaken(const Dialogue& dialogue) const {
    const std::uint64_t count = takenCount(dialogue);
    const std::size_t seen = count < length_ ? static_cast<std::size_t>(count) : length_;
    return shownSafely(firstBytes().substr(0, seen), count > length_);
  }

 private:
  [[nodiscard]] std::string_view firstBytes() const { return {bytes_.data(), length_}; }

  [[nodiscard]] std::uint64_t takenCount(const Dialogue& dialogue) const {
    return dialogue.position() - start_;
  }

  std::uint64_t start_;
  std::array<char, kBytesToShow> bytes_;
  std::size_t length_ = 0;
};

// Whether the answer just read left part of its word for the next answer.
inline bool leftPartOfWord(Dialogue& dialogue) {
  const int next = dialogue.peek();
  return next != Dialogue::kEnd && !isBlank(next);
}

// "    WORD is not a number: the QUESTION stays DEFAULT"
inline Note notANumberNote(const TypedWord& word, std::string_view question,
                           std::string_view defaultValue) {
  Note note;
  note.append(kWorkingIndent);
  note.append(word.shown().view());
  note.append(" is not a number: the ");
  note.append(question);
  note.append(" stays ");
  note.append(defaultValue);
  note.append('\n');
  return note;
}

// "    Read TEXT from WORD; REST is left for the next answer", once `dialogue` has moved past TEXT.
inline Note partlyTakenNote(const TypedWord& word, Dialogue& dialogue) {
  Note note;
  note.append(kWorkingIndent);
  note.append("Read ");
  note.append(word.shownTaken(dialogue).view());
  note.append(" from ");
  note.append(word.shown().view());
  note.append("; ");
  note.append(shownSafely(dialogue.peekWord(kBytesToShow), false).view());
  note.append(" is left for the next answer\n");
  return note;
}

// The notes of one cycle, in the order the answers were asked. An answer asked again and again
// (an unusable base) could add notes without end: of more than twice kShownAtEachEnd, the first
// and the last are kept, and how many were left out between them.
class ReadingNotes {
 public:
  void add(const Note& note) {
    if (count_ < kShownAtEachEnd) {
      first_[count_] = note;
    } else {
      last_[(count_ - kShownAtEachEnd) % kShownAtEachEnd] = note;
    }
    ++count_;
  }

  void writeTo(Dialogue& dialogue) const {
    kElision.write(
        count_,
        [this, &dialogue](std::size_t begin, std::size_t end) {
          for (std::size_t index = begin; index < end; ++index) {
            dialogue.write(noteAt(index).view());
          }
        },
        [&dialogue](std::string_view gap) { dialogue.write(gap); });
  }

 private:
  // Every note kept is written: only a note that is not kept is left out.
  static constexpr Elision kElision{2 * kShownAtEachEnd, "notes"};

  // The note added `index`th, which must be one of those kept.
  [[nodiscard]] const Note& noteAt(std::size_t index) const {
    return index < kShownAtEachEnd ? first_[index]
                                   : last_[(index - kShownAtEachEnd) % kShownAtEachEnd];
  }

  std::array<Note, kShownAtEachEnd> first_;
  std::array<Note, kShownAtEachEnd> last_;
  std::size_t count_ = 0;
};

}  // namespace console
