/*
 * Moves text between the conversation and the stream buffers through two arrays of the dialogue's
 * own. Reading goes from peek or peekWord through receiveMore to receive, which alone touches the
 * input stream. Written text gathers until it no longer fits or a flush is due, and then leaves
 * through passOn.
 */
#include "console/dialogue.hpp"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <limits>

namespace console {
namespace {

// Runs `call` on a stream buffer, turning whatever it throws into `Failure`.
template <typename Failure, typename Call>
auto failingAs(Call call) {
  try {
    return call();
  } catch (const std::system_error& error) {
    throw Failure{error.code()};
  } catch (...) {
    throw Failure{};
  }
}

}  // namespace

void Dialogue::writeDecimal(std::int64_t value) {
  // digits10 is 18 here, which makes 20 characters: just enough for -9223372036854775808, a sign
  // and 19 digits.
  char digits[std::numeric_limits<std::int64_t>::digits10 + 2];
  auto* const end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
  write({digits, static_cast<std::size_t>(end - digits)});
}

std::size_t Dialogue::receive(char* into, std::size_t room) {
  assert(room > 0);
  if (inputEnded_) {
    return 0;
  }
  // With nothing known to be buffered, the read below may wait, so the prompt has to be out first.
  if (failingAs<InputFailed>([this] { return input_.in_avail(); }) <= 0) {
    flush();
  }
  return failingAs<InputFailed>([&]() -> std::size_t {
    // Waits only when nothing is there yet. Afterwards the stream holds at least one character in
    // its buffer, and taking what it holds reads nothing more.
    if (input_.sgetc() == kEnd) {
      inputEnded_ = true;
      return 0;
    }
    // A stream without a buffer of its own reports nothing buffered: it still has the one
    // character.
    const auto buffered =
        std::clamp(input_.in_avail(), std::streamsize{1}, static_cast<std::streamsize>(room));
    return static_cast<std::size_t>(input_.sgetn(into, buffered));
  });
}

void Dialogue::writeBeyondPending(std::string_view text) {
  // What was written earlier goes first, which keeps the order. A text that fits the emptied array
  // then goes back to write, which this time has room for it.
  passPendingOn();
  if (text.size() > pending_.size()) {
    passOn(text);
  } else {
    write(text);
  }
}

void Dialogue::passPendingOn() {
  const std::size_t length = pendingLength_;
  // Emptied before passing on, so that a flush after a failure does not send the same text again.
  pendingLength_ = 0;
  passOn({pending_.data(), length});
}

void Dialogue::passOn(std::string_view text) {
  if (text.empty()) {
    return;
  }
  // Kept for atLineStart, which has no pending text to look at once it has been passed on.
  lastPassedOn_ = text.back();
  const auto length = static_cast<std::streamsize>(text.size());
  if (failingAs<OutputFailed>([&] { return output_.sputn(text.data(), length); }) != length) {
    throw OutputFailed{};
  }
}

void Dialogue::flush() {
  passPendingOn();
  if (failingAs<OutputFailed>([this] { return output_.pubsync(); }) == -1) {
    throw OutputFailed{};
  }
}

void Dialogue::skipToAnswer() {
  int character = peek();
  while (isBlank(character)) {
    character = next();
  }
  if (character == kEnd) {
    throw InputEnded{};
  }
}

void Dialogue::discardRestOfWord() {
  int character = peek();
  while (character != kEnd && !isBlank(character)) {
    character = next();
  }
}

std::string_view Dialogue::peekWord(std::size_t most) {
  assert(most <= kMostPeeked && kMostPeeked <= received_.size());
  for (;;) {
    const auto available = static_cast<std::size_t>(received_.data() + receivedLength_ - unread_);
    const char* const end = std::find_if(unread_, unread_ + std::min(available, most),
                                         [](char character) { return isBlank(character); });
    const auto length = static_cast<std::size_t>(end - unread_);
    // The word is complete at a blank, at `most` characters or at the end of the input. Otherwise
    // the search starts again with more received.
    if (length < available || length == most || receiveMore() == kEnd) {
      // Reads unread_ afresh, since receiveMore may just have moved the characters to the front.
      return {unread_, length};
    }
  }
}

int Dialogue::receiveMore() {
  const auto unreadLength = static_cast<std::size_t>(received_.data() + receivedLength_ - unread_);
  // Counted before unread_ is reset, so that position() stays the same across the move.
  movedPastBefore_ += static_cast<std::uint64_t>(unread_ - received_.data());
  std::memmove(received_.data(), unread_, unreadLength);
  receivedLength_ = unreadLength;
  unread_ = received_.data();
  const std::size_t length =
      receive(received_.data() + receivedLength_, received_.size() - receivedLength_);
  receivedLength_ += length;
  // Gives kEnd when nothing new came, even if unread characters remain; peekWord relies on that to
  // stop.
  return length > 0 ? std::char_traits<char>::to_int_type(*unread_) : kEnd;
}

}  // namespace console
