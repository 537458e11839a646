// The floor the benchmark compares numconv against: it parses the same answers and writes the
// same bytes, with nothing but read(2), write(2) and plain loops. It trusts its input to be
// well formed, as the generated answers are.
#include <unistd.h>

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kWarningTail =
    ") allthough this will compute, there are no values greater than 0-9 to put in a single "
    "digit.  This means ";
constexpr std::string_view kGlitch = ", or you would get a glitchy answer\n";

std::string input;
std::size_t position = 0;
std::string output;

std::int32_t nextAnswer() {
  while (input[position] == '\n' || input[position] == ' ') {
    ++position;
  }
  std::int32_t value = 0;
  position = static_cast<std::size_t>(
      std::from_chars(input.data() + position, input.data() + input.size(), value).ptr -
      input.data());
  return value;
}

void put(std::string_view text) {
  output.append(text);
}

void putDecimal(std::int32_t value) {
  char digits[12];
  put({digits, static_cast<std::size_t>(std::to_chars(digits, digits + 12, value).ptr - digits)});
}

void writeOut() {
  for (std::size_t done = 0; done < output.size();) {
    const ssize_t put = write(1, output.data() + done, output.size() - done);
    if (put <= 0) {
      return;
    }
    done += static_cast<std::size_t>(put);
  }
  output.clear();
}

void writeOutIfFull() {
  if (output.size() >= 65536) {
    writeOut();
  }
}

bool onlyBlanksLeft() {
  return input.find_first_not_of(" \n", position) == std::string::npos;
}

}  // namespace

int main() {
  char chunk[65536];
  for (ssize_t got; (got = read(0, chunk, sizeof chunk)) > 0;) {
    input.append(chunk, static_cast<std::size_t>(got));
  }
  put("WELOME TO THE NUMBER SYSTEM CONVERTER!!!\n");
  for (;;) {
    put("Enter first num base:  ");
    if (onlyBlanksLeft()) {
      break;
    }
    const std::int32_t first = nextAnswer();
    put("Enter second num base:  ");
    const std::int32_t second = nextAnswer();
    if (first > 10 && second > 10) {
      put("Warning:  Your first and second numbers' base is greater than ten(");
      putDecimal(first);
      put(",");
      putDecimal(second);
      put(kWarningTail);
      put("both your bases will be treated as 10");
      put(kGlitch);
    } else if (first > 10) {
      put("Warning:  Your first numbers base is greater than ten (");
      putDecimal(first);
      put(kWarningTail);
      put("your first numbers base will be treated as 10");
      put(kGlitch);
    } else if (second > 10) {
      put("Warning:  Your second numbers base is greater than ten (");
      putDecimal(second);
      put(kWarningTail);
      put("your second numbers base will be treated as 10");
      put(kGlitch);
    }
    put("Enter first num:  ");
    std::int32_t number = nextAnswer();
    std::int32_t digits[32];
    int count = 0;
    do {
      digits[count++] = number % second;
      number /= second;
    } while (number != 0);
    while (count > 0) {
      putDecimal(digits[--count]);
    }
    put("\n");
    writeOutIfFull();
  }
  put("\n");
  writeOut();
}
