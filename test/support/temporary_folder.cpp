/*
 * Makes a new folder under the test framework's temporary directory on construction, and removes
 * it with all it holds on destruction.
 */
#include "temporary_folder.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace testing_support {

TemporaryFolder::TemporaryFolder() {
  std::string pattern = testing::TempDir() + "numconv-tools-test-XXXXXX";
  std::vector<char> writable(pattern.begin(), pattern.end());
  // mkdtemp writes the name it picks over the X's, so it needs a writable copy ended by a null.
  writable.push_back('\0');
  if (mkdtemp(writable.data()) == nullptr) {
    throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
  }
  path_ = writable.data();
}

TemporaryFolder::~TemporaryFolder() {
  // Takes the error instead of a throw, which would end the program if it left a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace testing_support
