// Whole files as byte strings, for the tests that damage, compare or plant files.
#pragma once

#include <filesystem>
#include <string>

namespace rampart::testing {

/// The whole file's bytes; empty when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);
/// Replaces the file with `text`, making the folders above it first when they are missing.
void WriteFile(const std::filesystem::path& path, const std::string& text);

}  // namespace rampart::testing
