/*
 * Reads and replaces whole files through binary streams, so no line ending is translated.
 */
#include "support/file_bytes.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace rampart::testing {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const std::string& text) {
  std::error_code ignored;
  // A bare file name has an empty parent path; the error code keeps that from throwing.
  fs::create_directories(path.parent_path(), ignored);
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

}  // namespace rampart::testing
