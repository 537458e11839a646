#pragma once

#include <string>

namespace testing_support {

// A folder of the test's own under the temporary directory, made when the test runs and removed
// with everything in it when the test ends, whether it passes or fails: no two tests, nor two
// builds tested at once, share a file.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  [[nodiscard]] const std::string& path() const { return path_; }
  // The path of `name` in the folder.
  [[nodiscard]] std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

}  // namespace testing_support
