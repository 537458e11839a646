#pragma once

// Input that fails to be read part of the way through, as a disk or a terminal may.
#include <streambuf>
#include <string>
#include <utility>

namespace testing_support {

// Input that hands out `text`, then fails to read any more with `failure`.
template <typename Failure>
class FailingInput : public std::streambuf {
 public:
  FailingInput(std::string text, Failure failure)
      : text_(std::move(text)), failure_(std::move(failure)) {}

 protected:
  int_type underflow() override {
    if (handedOut_) {
      throw failure_;
    }
    handedOut_ = true;
    setg(text_.data(), text_.data(), text_.data() + text_.size());
    return traits_type::to_int_type(text_.front());
  }

 private:
  std::string text_;
  Failure failure_;
  bool handedOut_ = false;
};

}  // namespace testing_support
