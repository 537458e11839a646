// Writes every row of the dialogue transcripts as JSON, for the tests that run them outside C++
// (the page in a browser): {"numconv": {"banner": ..., "rows": [{"name", "input", "output"}],
// "explainedRows": [...]}, "decbin": ...}, the explained rows being those run with --explain. Each
// byte of a string is one character of the JSON string, so bytes above seven bits come out as
// \u0080 to \u00ff.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "decbin_transcripts.hpp"
#include "numconv_transcripts.hpp"
#include "transcript.hpp"

namespace {

void writeJsonString(std::string_view text) {
  std::putchar('"');
  for (const char character : text) {
    const auto byte = static_cast<unsigned char>(character);
    if (byte == '"' || byte == '\\') {
      std::printf("\\%c", byte);
    } else if (byte < 0x20 || byte >= 0x7f) {
      std::printf("\\u%04x", byte);
    } else {
      std::putchar(byte);
    }
  }
  std::putchar('"');
}

void writeRows(const std::vector<testing_support::Transcript>& rows) {
  std::putchar('[');
  const char* separator = "";
  for (const auto& row : rows) {
    std::printf("%s\n  {\"name\": ", separator);
    writeJsonString(row.name);
    std::printf(", \"input\": ");
    writeJsonString(row.input);
    std::printf(", \"output\": ");
    writeJsonString(row.output);
    std::putchar('}');
    separator = ",";
  }
  std::putchar(']');
}

void writeProgram(std::string_view name, std::string_view banner,
                  const std::vector<testing_support::Transcript>& rows,
                  const std::vector<testing_support::Transcript>& explainedRows) {
  writeJsonString(name);
  std::printf(": {\"banner\": ");
  writeJsonString(banner);
  std::printf(", \"rows\": ");
  writeRows(rows);
  std::printf(",\n\"explainedRows\": ");
  writeRows(explainedRows);
  std::putchar('}');
}

}  // namespace

int main() {
  std::putchar('{');
  writeProgram("numconv", numconv_transcripts::kBanner, numconv_transcripts::all(),
               numconv_transcripts::explained());
  std::printf(",\n");
  writeProgram("decbin", decbin_transcripts::kBanner, decbin_transcripts::all(),
               decbin_transcripts::explained());
  std::printf("}\n");
  return std::fflush(stdout) == 0 ? 0 : 1;
}
