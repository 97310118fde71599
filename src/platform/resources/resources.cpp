/*
 * Picks one data folder from the command line, the environment or two places near the executable,
 * and reads text files below it by relative path. Locate reports its choice as a DataRoot; the
 * caller hands the path to a Resources object, whose LoadText checks the path, tries the
 * extensions, checks the size and reads. Filesystem queries go through error codes, so a failed
 * one counts as a miss instead of throwing.
 */
#include "platform/resources/resources.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/base/log.h"
#include "platform/base/paths.h"

namespace rampart {
namespace fs = std::filesystem;

namespace {

bool IsDirectory(const std::string& path) {
  std::error_code error;
  return !path.empty() && fs::is_directory(path, error);
}

bool IsRegularFile(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

// Resource paths stay inside the data folder: relative, no "..", no backslashes or NULs.
bool IsAllowedPath(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) {
    return false;
  }
  // Checks one segment per turn: "ui/../x" passes "ui", then fails on "..", while a name such as
  // "a..b" is allowed because the whole segment is compared.
  while (!path.empty()) {
    const size_t slash = path.find('/');
    if (path.substr(0, slash) == "..") return false;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return true;
}

Resources::DataRoot Explicit(std::string_view dir, const char* source) {
  Resources::DataRoot root{std::string(dir), source, IsDirectory(std::string(dir)), {}};
  root.message = root.found ? "data folder " + root.path + " (from " + source + ")"
                            : "data folder " + root.path + " (from " + source +
                                  ") does not exist or is not a folder";
  return root;
}

}  // namespace

Resources::DataRoot Resources::Locate(std::string_view commandLineDir) {
  // getenv gives null for an unset variable, and a string_view must not be built from null; unset
  // and empty thus mean the same.
  const char* environment = std::getenv("RAMPART_DATA");
  return Locate(commandLineDir, environment ? environment : "", Paths::ExecutableDir());
}

Resources::DataRoot Resources::Locate(std::string_view commandLineDir,
                                      std::string_view environmentDir,
                                      std::string_view executableDir) {
  DataRoot root;
  if (!commandLineDir.empty()) {
    root = Explicit(commandLineDir, "--data");
  } else if (!environmentDir.empty()) {
    root = Explicit(environmentDir, "RAMPART_DATA");
  } else {
    // For "/opt/game/bin" the candidates are "/opt/game/bin/data" and "/opt/game/share/rampart".
    // With a trailing slash, parent_path would give the bin folder itself.
    const fs::path exe(executableDir);
    const std::string beside = (exe / "data").string();
    const std::string installed = (exe.parent_path() / "share" / "rampart").string();
    // An empty folder would turn the first candidate into plain "data", relative to the working
    // directory, so it is ruled out first.
    if (!executableDir.empty() && IsDirectory(beside)) {
      root = {beside, "executable folder", true, "data folder " + beside};
    } else if (!executableDir.empty() && IsDirectory(installed)) {
      root = {installed, "installed data", true, "data folder " + installed};
    } else {
      root.path = beside;
      root.source = "executable folder";
      root.message = "no data folder found (looked for " +
                     (executableDir.empty() ? std::string("data next to the executable")
                                            : beside + " and " + installed) +
                     "); pass --data DIR or set RAMPART_DATA";
    }
  }
  if (root.found) {
    Log::Info("Resources: " + root.message);
  } else {
    Log::Error("Resources: " + root.message + "; the game runs without its data");
  }
  return root;
}

std::optional<std::string> Resources::LoadText(std::string_view path) const {
  if (!IsAllowedPath(path)) {
    Log::Warning("Resources: refused the path \"" + std::string(path) +
                 "\" (resource paths are relative and stay inside the data folder)");
    return std::nullopt;
  }
  if (root_.empty()) return std::nullopt;

  const fs::path base = fs::path(root_) / std::string(path);
  fs::path file;
  for (const char* extension : {"", ".json", ".txt"}) {
    fs::path candidate = base;
    // += appends to the name as it stands: "maps/level.1" is tried as "maps/level.1.json", where
    // replace_extension would drop the ".1".
    candidate += extension;
    if (IsRegularFile(candidate)) {
      file = candidate;
      break;
    }
  }
  if (file.empty()) return std::nullopt;

  std::error_code error;
  const uintmax_t size = fs::file_size(file, error);
  if (error) {
    Log::Error("Resources: cannot read " + file.string() + ": " + error.message());
    return std::nullopt;
  }
  // Checked before the string is allocated; a file of exactly the limit still loads.
  if (size > maxTextBytes_) {
    Log::Error("Resources: " + file.string() + " is " + std::to_string(size) +
               " bytes, more than the " + std::to_string(maxTextBytes_) +
               " a text resource may have; not loaded");
    return std::nullopt;
  }
  // Binary mode keeps the bytes read equal to the size on disk; newline translation on Windows
  // would make the read fall short and fail.
  std::ifstream in(file, std::ios::binary);
  std::string text(static_cast<size_t>(size), '\0');
  // A file that shrank since its size was taken counts as unreadable; an empty one gives an empty
  // string, not nullopt.
  if (!in || !in.read(text.data(), static_cast<std::streamsize>(size))) {
    Log::Error("Resources: cannot read " + file.string());
    return std::nullopt;
  }
  return text;
}

}  // namespace rampart
